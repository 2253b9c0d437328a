#pragma once

#include <string>

namespace quorvel {

// How a looked-up word or phrase was written, so that its candidates can be
// given the same case: capitalized when its first letter was a capital,
// all-caps when its second letter was one too.
struct CaseFlags {
    bool capitalized = false;
    bool allCaps = false;

    // Folds s for the lookup and tells how it was written: a capital first
    // letter is lowered; a capital second letter lowers all of s.
    static CaseFlags fold(std::string& s);

    // Gives s the recorded case: all of it upper-cased for an all-caps
    // capitalized source, its first letter for a capitalized one; nothing
    // otherwise.
    void restore(std::string& s) const;
};

} // namespace quorvel
