#pragma once

#include <QDialog>

#include "bases/synonymeditor.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quorvel {

class FeatureHost;

// The dialog «Редактирование синонима»: the synonyms of one word, with
// deleting a pair or replacing one of its sides, and deleting stem pairs.
// It stays on top of the main window and keeps its bounds in the settings
// (left5, top5, height5, width5).
class SynonymEditorDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SynonymEditorDialog(FeatureHost& host);

    // `paravoz`: fills the dialog for word (the word field of the «Базы»
    // tab). Does nothing for an empty word.
    void lookup(const QString& word);

    QLineEdit* headWordField() const { return headWord_; }
    QRadioButton* deleteChoice() const { return delete_; }
    QRadioButton* replaceChoice() const { return replace_; }
    QLineEdit* replacementField() const { return replacement_; }
    QPushButton* executeButton() const { return execute_; }
    QListWidget* synonymList() const { return synonyms_; }
    QLabel* selectedLabel() const { return selected_; }
    QLineEdit* stemField() const { return stem_; }
    QListWidget* stemList() const { return stems_; }
    QPushButton* removeStemButton() const { return removeStem_; }

  public slots:
    // «Выполнить».
    void execute();
    // «Удалить синоним без окончаний» (and a double click in the stem list).
    void removeStemPair();

  private:
    void selectSynonym();
    void doubleClickSynonym();
    // Shows the editor's state in the widgets.
    void showState();
    void afterBaseChange();
    void readBounds();
    void writeBounds();

    FeatureHost& host_;
    SynonymEditor editor_;
    QLineEdit* headWord_;
    QButtonGroup* action_;
    QRadioButton* delete_;
    QRadioButton* replace_;
    QLineEdit* replacement_;
    QPushButton* execute_;
    QListWidget* synonyms_;
    QLabel* selected_;
    QLineEdit* stem_;
    QListWidget* stems_;
    QPushButton* removeStem_;
};

} // namespace quorvel
