#pragma once

#include <string>

#include "engine/base/synonymbase.h"
#include "engine/text/cp1251.h"

namespace quorvel::test {

// A base loaded from lines given in UTF-8 (stored, as always, in Windows-1251).
inline SynonymBase baseOf(const std::string& utf8, const std::string& name = "rus.txt") {
    SynonymBase base;
    base.setName(name);
    base.loadFromBytes(cp1251::fromUtf8(utf8));
    return base;
}

// What the base would write back, in UTF-8.
inline std::string bytesOf(const SynonymBase& base) {
    return cp1251::toUtf8(base.toBytes());
}

} // namespace quorvel::test
