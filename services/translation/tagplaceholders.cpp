#include "services/translation/tagplaceholders.h"

#include <QHash>
#include <QRegularExpression>

namespace quorvel {
namespace {

// Place-holder numbers written by users that could matter: larger ones can
// never meet ours.
constexpr qint64 kLargestUserNumber = 1'000'000'000'000LL;

const QRegularExpression& placeholderPattern() {
    static const QRegularExpression pattern(QStringLiteral("\\{(\\d{1,13})\\}"));
    return pattern;
}

qint64 firstFreeNumber(const QString& text) {
    qint64 largest = 0;
    auto it = placeholderPattern().globalMatch(text);
    while (it.hasNext()) {
        const qint64 n = it.next().captured(1).toLongLong();
        if (n < kLargestUserNumber)
            largest = qMax(largest, n);
    }
    return largest + 1;
}

// Walks text from left to right: a tag is a "<" with the first ">" after
// it; plain(view) gets the text between tags, tag(text) each tag. From a
// "<" that has no ">" after it on, all is plain.
template <typename Plain, typename Tag> void walkTags(const QString& text, Plain plain, Tag tag) {
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            break;
        plain(QStringView(text).mid(pos, open - pos));
        tag(text.mid(open, close - open + 1));
        pos = close + 1;
    }
    plain(QStringView(text).mid(pos));
}

} // namespace

QString TagPlaceholders::placeholder(int i) const {
    return QLatin1Char('{') + QString::number(first_ + i) + QLatin1Char('}');
}

QString TagPlaceholders::takeOut(const QString& text) {
    first_ = firstFreeNumber(text);
    fragments_.clear();

    // Tags, in the order found; repeats (any case) share the first number.
    QHash<QString, int> numberOf;
    QString withTags;
    withTags.reserve(text.size());
    walkTags(
        text, [&](QStringView plain) { withTags += plain; },
        [&](const QString& tag) {
            const QString key = tag.toCaseFolded();
            auto found = numberOf.constFind(key);
            if (found == numberOf.constEnd()) {
                found = numberOf.insert(key, count());
                fragments_ << tag;
            }
            withTags += placeholder(*found);
        });

    // Then the dollar runs that look like the end marker.
    static const QRegularExpression dollars(QStringLiteral("\\$(?: ?\\$){2,}"));
    QString result;
    result.reserve(withTags.size());
    qsizetype pos = 0;
    auto it = dollars.globalMatch(withTags);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += QStringView(withTags).mid(pos, m.capturedStart() - pos);
        fragments_ << m.captured();
        result += placeholder(count() - 1);
        pos = m.capturedEnd();
    }
    result += QStringView(withTags).mid(pos);
    return result;
}

QString TagPlaceholders::putBack(const QString& translation) const {
    QString result;
    result.reserve(translation.size());
    qsizetype pos = 0;
    auto it = placeholderPattern().globalMatch(translation);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const qint64 index = m.captured(1).toLongLong() - first_;
        if (index < 0 || index >= count())
            continue; // not one of ours
        result += QStringView(translation).mid(pos, m.capturedStart() - pos);
        result += fragments_[index];
        pos = m.capturedEnd();
    }
    result += QStringView(translation).mid(pos);
    return result;
}

QString tidyReturnedTags(const QString& text) {
    QString result;
    result.reserve(text.size());
    walkTags(
        text, [&](QStringView plain) { result += plain; },
        [&](QString tag) {
            tag.replace(QLatin1String("</ "), QLatin1String("</"));
            tag.replace(QLatin1String("< "), QLatin1String("<"));
            tag.replace(QLatin1String(" /> "), QLatin1String(" />"));
            tag.replace(QLatin1String("/ >"), QLatin1String("/>"));
            tag.replace(QLatin1String(" | "), QLatin1String("|"));
            result += tag;
        });
    return result;
}

} // namespace quorvel
