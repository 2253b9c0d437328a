#pragma once

#include <string>
#include <string_view>

#include "web/parser/parsersettings.h"

namespace quorvel {

// What cutting a page gave: a fragment, or which marker was missing.
enum class CutOutcome { Cut, NoStartMarker, NoEndMarker };

// The fragment of one page: its title line (empty without one) and its
// text, both Windows-1251; text() is what the output pane shows and what is
// saved.
struct FragmentCut {
    CutOutcome outcome = CutOutcome::Cut;
    std::string title;
    std::string body;

    // The title, an empty line and the body; the body alone without a title.
    std::string text() const;
};

// Cuts the fragment out of a page (engine text) by the rules: from the
// first start marker to the first end marker after it (markers
// case-sensitive, each kept when its «Включая» is on), framed by the texts
// above and below, the cut-out region removed, the title taken, and with
// "Только текст" reduced to plain text.
FragmentCut cutFragment(std::string_view page, const CutRules& rules);

// "Только текст": the block ends <br>, </p>, </div>, </li>, </h1>-</h3>
// and <hr> become CR LF, each pair of blanks one blank, tabs go, and every
// tag and comment is removed. Text that only looks like markup ("x > y",
// "a < b", a "<" never closed) stays.
std::string plainText(std::string fragment);

} // namespace quorvel
