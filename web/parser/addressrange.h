#pragma once

#include <QStringList>

namespace quorvel {

// The addresses «Взять» opens for «Адрес»: the address itself, or with a
// range "[a..b]" in it one address per page number n = a..b, the whole
// "[a..b]" replaced by n. No address at all when b is smaller than a, a
// bound is not a number or the range holds more than kMaxRangePages pages.
QStringList rangeAddresses(const QString& address);

inline constexpr qlonglong kMaxRangePages = 100000;

} // namespace quorvel
