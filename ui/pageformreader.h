#pragma once

#include <optional>
#include <vector>

#include "engine/assembly/pageelement.h"

class QWebEnginePage;

namespace quorvel {

// Reads the elements of the first form of the page the embedded browser
// shows, in one script call: each element's name and current value, and
// for a choice list the option that holds the word (the second to last).
// Waits for the answer while letting the window's events through. Returns
// nothing when the page has no form (or did not answer in time). Texts are
// converted to Windows-1251.
std::optional<std::vector<PageElement>> readPageForm(QWebEnginePage* page);

} // namespace quorvel
