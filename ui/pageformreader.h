#pragma once

#include <functional>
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
// A page shown in slices (see ProcessingPageView) answers with the number
// of each slice it never built; unbuilt gives that slice's elements, or
// nothing to fail the reading; it runs on a worker thread, which reads
// the answer while the window's events go on.
using UnbuiltSlice = std::function<std::optional<std::vector<PageElement>>(size_t slice)>;
std::optional<std::vector<PageElement>> readPageForm(QWebEnginePage* page,
                                                     const UnbuiltSlice& unbuilt = {});

} // namespace quorvel
