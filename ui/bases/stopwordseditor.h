#pragma once

#include <QObject>

#include "bases/stopwordlist.h"

class QLineEdit;
class QPushButton;

namespace quorvel {

class FeatureHost;
class StopWordsTab;

// Adding and removing stop words on the «Стоп-слова» tab: the entry field
// with «Добавить» and «Удалить». The list box, the engine's copy of the list
// and "stop.txt" always agree after a change; a click in the list copies
// the entry into the field, and «Исключать стоп-слова» switches the pass's
// use of the list.
class StopWordsEditor : public QObject {
    Q_OBJECT
  public:
    StopWordsEditor(FeatureHost& host, StopWordsTab* tab);

    QLineEdit* entryField() const { return entry_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

  public slots:
    // «Добавить» (and Enter in the entry field).
    void addWord();
    // «Удалить»: deletes the selected entry.
    void removeSelected();

  private:
    void load();
    void showList(std::optional<size_t> current);
    // «Исключать стоп-слова»: whether the engine leaves the listed words alone.
    void useStopWords(bool on);

    FeatureHost& host_;
    StopWordsTab* tab_;
    StopWordList list_;
    QLineEdit* entry_;
    QPushButton* add_;
    QPushButton* remove_;
};

} // namespace quorvel
