#pragma once

#include <QWidget>

#include "bases/basesearch.h"

class QLineEdit;
class QPushButton;

namespace quorvel {

class BasesTab;
class BatchAddPanel;
class FeatureHost;
class SynonymEditorDialog;

// The add and search controls of the «Базы» tab: the word and synonym
// fields, «Добавить синоним», «Поиск», «Редакт.» (the synonym editor),
// «Добавить еще...» (the batch-add panel) and the hidden append-file button
// «шифровальщик». Every change goes to the base in memory and rewrites the
// count caption of the group.
class BasesPanel : public QWidget {
    Q_OBJECT
  public:
    BasesPanel(FeatureHost& host, BasesTab* tab);

    QLineEdit* wordField() const { return word_; }
    QLineEdit* synonymField() const { return synonym_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* searchButton() const { return search_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* moreButton() const { return more_; }
    QPushButton* appendFileButton() const { return appendFile_; }
    BatchAddPanel* batchPanel() const { return batch_; }
    SynonymEditorDialog* editor() const { return editor_; }

    // A word picked up elsewhere (a click in the text or in a side list):
    // it goes into the word field, fills the synonym editor and becomes the
    // head word of the batch-add panel.
    void pickUp(const QString& word);

  public slots:
    // «Добавить синоним» (and Enter in the synonym field).
    void addPair();
    // «Поиск» (and Enter in the word field): the next answer for the word.
    void search();
    // «Редакт.»: fills the synonym editor for the word and shows it.
    void openEditor();
    // «Добавить еще...»: shows or hides the batch-add panel.
    void toggleBatchPanel();
    // «шифровальщик»: appends a chosen file to the upper text.
    void appendFile();

  public:
    // The same with the file given; false when it could not be read.
    bool appendFileFrom(const QString& path);

  signals:
    // The code word of the correction-list editor was searched for.
    void correctionEditorRequested();

  private:
    FeatureHost& host_;
    BaseSearch searchState_;
    QLineEdit* word_;
    QLineEdit* synonym_;
    QPushButton* add_;
    QPushButton* search_;
    QPushButton* edit_;
    QPushButton* more_;
    QPushButton* appendFile_;
    BatchAddPanel* batch_;
    SynonymEditorDialog* editor_;
};

} // namespace quorvel
