#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// The word a click in the upper text picks up: where it starts (0-based, in
// the text's characters) and the word as it stands there.
struct PickedWord {
    int start = 0;
    QString word; // empty: the click hit no word

    bool isEmpty() const { return word.isEmpty(); }
    int length() const { return static_cast<int>(word.size()); }
};

// The rules of picking up words with the mouse, apart from any widget.
namespace wordpick {

// Characters that end a clicked word when scanning forward.
bool isBreak(QChar c);
// Characters that begin a clicked word when scanning backward. The hyphen
// is one of them but no break: a click on "кто" in «кто-то» takes the whole
// word, a click on "то" only "то".
bool isStop(QChar c);
// A word character of the engine: "-", digits, Latin letters and the
// Cyrillic letters of Windows-1251.
bool isWordChar(QChar c);

// The leading run of word characters of text.
QString leadingWord(const QString& text);

// The word under the character at index: back to the nearest stop
// character, forward to the nearest break, then its leading word
// characters.
PickedWord pickAt(const QString& text, int index);

// The word as the fields receive it: a capital first letter (Latin, А–Я,
// Є, Ї, І; not Ё) lowered, then ё and Ё turned into е and Е.
QString lowerCapital(const QString& word);
QString foldYo(const QString& word);
QString forFields(const QString& word);

// The caption of «Слово для шаблона» after a click on word. A Ctrl-click
// appends the word to the phrase the caption holds; the first Ctrl-click
// after the button was reset (it shows restingCaption) starts a new phrase.
QString nextCaption(const QString& caption, const QString& restingCaption, const QString& word,
                    bool ctrlHeld);

// The template characters of «Шаблон для размножения».
struct TemplateMarks {
    QString open = QStringLiteral("{");
    QString separator = QStringLiteral("|");
    QString close = QStringLiteral("}");
};

// The group that replaces the picked word: open, every ticked synonym
// followed by the separator, the word itself, close ({a|b|word}). Empty
// when nothing is ticked.
QString templateGroup(const QStringList& ticked, const QString& word, const TemplateMarks& marks);

// Puts group in place of the first occurrence of phrase (case-sensitive).
// False, with text unchanged, when text does not hold phrase.
bool replaceFirst(QString& text, const QString& phrase, const QString& group);

} // namespace wordpick
} // namespace quorvel
