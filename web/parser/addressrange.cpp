/*
 * Expands one "[a..b]" range in an address into a list of page addresses.
 */
#include "web/parser/addressrange.h"

namespace quorvel {
namespace {

// A bound of the range: digits only, small enough to count with.
bool parseBound(const QString& text, qlonglong& value) {
    const QString digits = text.trimmed();
    // Twelve digits at most keep the bound and the later count well inside qlonglong. Blanks
    // around a bound are allowed because it is trimmed first.
    if (digits.isEmpty() || digits.size() > 12)
        return false;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    value = digits.toLongLong();
    return true;
}

} // namespace

QStringList rangeAddresses(const QString& address) {
    const qsizetype open = address.indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : address.indexOf(QLatin1Char(']'), open);
    // An address without a complete bracket pair, the empty address included, is returned as its
    // single address.
    if (open < 0 || close < 0)
        return {address};
    const qsizetype dots = address.indexOf(QLatin1String(".."), open);
    qlonglong first = 0, last = 0;
    // The ".." must sit inside the brackets. "[5..5]" gives one page, and "[1..100000]" holds
    // exactly kMaxRangePages pages and passes.
    if (dots < 0 || dots > close || !parseBound(address.mid(open + 1, dots - open - 1), first) ||
        !parseBound(address.mid(dots + 2, close - dots - 2), last) || last < first ||
        last - first >= kMaxRangePages)
        return {};
    const QString piece = address.mid(open, close - open + 1);
    QStringList addresses;
    for (qlonglong n = first; n <= last; ++n) {
        QString page = address;
        // Every occurrence of the same range text is replaced, so "p[2..3]/[2..3]" gives "p2/2"
        // and "p3/3".
        page.replace(piece, QString::number(n), Qt::CaseInsensitive);
        addresses << page;
    }
    return addresses;
}

} // namespace quorvel
