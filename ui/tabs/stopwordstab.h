#pragma once

#include <QWidget>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QVBoxLayout;

namespace quorvel {

struct TagProtectionSettings;

// The «Стоп-слова» tab: the sorted stop-word list with «Исключать
// стоп-слова», and the group «Игнорировать все, что между тегами» with the
// tag checklist («Из списка») and the user's own tag openings («Свои теги»).
class StopWordsTab : public QWidget {
    Q_OBJECT
  public:
    explicit StopWordsTab(QWidget* parent);

    QListWidget* stopWords;      // sorted
    QCheckBox* useStopWords;     // «Исключать стоп-слова»
    QVBoxLayout* editLayout;     // where adding and removing stop words goes
    QCheckBox* fromList;         // «Из списка»
    QListWidget* tagList;        // checkable tags
    QCheckBox* ownTags;          // «Свои теги»
    QPlainTextEdit* ownTagLines; // one opening per line

    // The tag protection the tokenizer should apply, in Windows-1251.
    TagProtectionSettings tagProtection() const;
};

} // namespace quorvel
