/*
 * Implements the word-picking rules on plain QStrings. Each character is mapped to its
 * Windows-1251 code, so the engine's own word-character and lowercase tables decide. pickAt scans
 * back to a stop character and forward to a break, then keeps the leading word characters;
 * forFields normalises the result for the input fields. nextCaption, templateGroup and
 * replaceFirst build and apply the group that replaces a picked word, and no function keeps state
 * between calls.
 */
#include "ui/wordediting/wordpick.h"

#include "engine/text/cp1251.h"

namespace quorvel::wordpick {
namespace {

// The Windows-1251 code of c, or 0 when the code page lacks it.
unsigned char codeOf(QChar c) {
    return cp1251::fromUnicode(c.unicode());
}

QChar charOf(unsigned char code) {
    return QChar(static_cast<char16_t>(cp1251::toUnicode(code)));
}

// Capitals that a pick lowers: A-Z, Є, Ї, І and А-Я. Ё stays.
bool isLoweredCapital(QChar c) {
    const unsigned char code = codeOf(c);
    return (code >= 'A' && code <= 'Z') || code == 170 || code == 175 || code == 178 ||
           (code >= 192 && code <= 223);
}

} // namespace

bool isBreak(QChar c) {
    // The paragraph and line separators of the text control end lines too.
    static const QString breaks =
        QStringLiteral("\"(\u00AB ,.!;:?\u00BB){}[]|<>\r\n\t\u2029\u2028");
    return breaks.contains(c);
}

bool isStop(QChar c) {
    static const QString stops = QStringLiteral(" \"(\u00AB\r\n\t-[]|{}\u2029\u2028");
    return stops.contains(c);
}

bool isWordChar(QChar c) {
    const unsigned char code = codeOf(c);
    // A character outside the code page maps to 0, which is excluded before the engine's table is
    // asked, so such a character never counts as a word character.
    return code != 0 && cp1251::isWordChar(code);
}

QString leadingWord(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    return text.left(end);
}

PickedWord pickAt(const QString& text, int index) {
    // The index is clamped to [0, size]. With "кто-то" and index 4 ("т" of "то"), text[3] is the
    // stop "-", so the scan stays at 4 and the word is "то". With index 1 the scan goes back to 0
    // and forward over the hyphen, which is no break, so the word is "кто-то".
    int i = qBound(0, index, static_cast<int>(text.size()));
    while (i > 0 && !isStop(text[i - 1]))
        --i;
    int end = i;
    while (end < text.size() && !isBreak(text[end]))
        ++end;
    // The span may start with a non-word character, and then the word is empty at that start.
    return {i, leadingWord(text.mid(i, end - i))};
}

QString lowerCapital(const QString& word) {
    // Only the first character is looked at; an empty word or one starting with anything else
    // comes back as it is.
    if (word.isEmpty() || !isLoweredCapital(word[0]))
        return word;
    QString lowered = word;
    lowered[0] = charOf(cp1251::toLower(codeOf(word[0])));
    return lowered;
}

QString foldYo(const QString& word) {
    QString folded = word;
    folded.replace(QChar(u'ё'), QChar(u'е')).replace(QChar(u'Ё'), QChar(u'Е'));
    return folded;
}

QString forFields(const QString& word) {
    // The order matters: a leading Ё is not lowered but is still folded, so "Ёлка" gives "Елка",
    // while "Москва" gives "москва".
    return foldYo(lowerCapital(word));
}

QString nextCaption(const QString& caption, const QString& restingCaption, const QString& word,
                    bool ctrlHeld) {
    // With caption "красный", a Ctrl-click on "дом" gives "красный дом"; a plain click gives just
    // "дом".
    if (!ctrlHeld || caption == restingCaption || caption.isEmpty())
        return word;
    return caption + QLatin1Char(' ') + word;
}

QString templateGroup(const QStringList& ticked, const QString& word, const TemplateMarks& marks) {
    if (ticked.isEmpty())
        return {};
    QString group = marks.open;
    for (const QString& synonym : ticked)
        group += synonym + marks.separator;
    return group + word + marks.close;
}

bool replaceFirst(QString& text, const QString& phrase, const QString& group) {
    // An empty phrase counts as absent, so the text is left unchanged rather than gaining the
    // group somewhere.
    const qsizetype at = phrase.isEmpty() ? -1 : text.indexOf(phrase);
    if (at < 0)
        return false;
    // Only the first match is replaced; later occurrences of the phrase stay.
    text.replace(at, phrase.size(), group);
    return true;
}

} // namespace quorvel::wordpick
