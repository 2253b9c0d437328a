/*
 * Records how a word was written while lowering it for the lookup, then gives a candidate that
 * case back.
 */
#include "engine/pass/caseflags.h"

#include "engine/text/cp1251.h"

namespace quorvel {

CaseFlags CaseFlags::fold(std::string& s) {
    CaseFlags flags;
    if (!s.empty() && cp1251::isUpperLetter(static_cast<unsigned char>(s[0]))) {
        flags.capitalized = true;
        s[0] = static_cast<char>(cp1251::toLower(static_cast<unsigned char>(s[0])));
    }
    // The second letter decides all-caps. "ДОМ" gives both flags, but "дОм" sets only allCaps,
    // which restore ignores because capitalized is false.
    if (s.size() > 1 && cp1251::isUpperLetter(static_cast<unsigned char>(s[1]))) {
        flags.allCaps = true;
        cp1251::lowerInPlace(s);
    }
    return flags;
}

void CaseFlags::restore(std::string& s) const {
    if (!capitalized || s.empty())
        return;
    if (allCaps)
        cp1251::upperInPlace(s);
    else
        s[0] = static_cast<char>(cp1251::toUpper(static_cast<unsigned char>(s[0])));
}

} // namespace quorvel
