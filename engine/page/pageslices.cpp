/*
 * Splits the elements of a page's form into slices so that a view can build only the slices it
 * shows. The helpers find a tag without regard to case: they try only the positions of '<' and
 * compare the CP1251-lowered text with a lower-case word. slicePage takes the first "<form" and
 * the last "</form", and gives nothing when the body between them holds "</script". Otherwise it
 * walks the body's tags in order, cutting at a line break or before an element. The head, the
 * slices in order and the tail together give back the page.
 */
#include "engine/page/pageslices.h"

#include "engine/text/cp1251.h"
#include "engine/text/htmlescape.h"

namespace quorvel {
namespace {

// Whether text holds the lower-case ASCII word at position at, in any case.
bool holdsAt(std::string_view text, size_t at, std::string_view word) {
    // The whole word must fit before the end of text, so the comparison never reads past it.
    if (at + word.size() > text.size())
        return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (cp1251::toLower(static_cast<unsigned char>(text[at + k])) !=
            static_cast<unsigned char>(word[k]))
            return false;
    return true;
}

// Only positions holding '<' are tried, so word is expected to begin with '<'.
size_t findNoCase(std::string_view text, std::string_view word, size_t from = 0) {
    for (size_t at = text.find('<', from); at != std::string_view::npos;
         at = text.find('<', at + 1))
        if (holdsAt(text, at, word))
            return at;
    return std::string_view::npos;
}

size_t rfindNoCase(std::string_view text, std::string_view word) {
    // At position 0 the scan stops, because rfind from at - 1 would wrap around to the end of
    // text.
    for (size_t at = text.rfind('<'); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : text.rfind('<', at - 1))
        if (holdsAt(text, at, word))
            return at;
    return std::string_view::npos;
}

} // namespace

std::optional<PageSlices> slicePage(std::string_view page, size_t perSlice) {
    const size_t formStart = findNoCase(page, "<form");
    if (formStart == std::string_view::npos)
        return std::nullopt;
    const size_t bodyStart = htmlTagEnd(page, formStart) + 1;
    const size_t formEnd = rfindNoCase(page, "</form");
    // formEnd < bodyStart rejects a page whose last "</form" lies before the end of the first
    // form's opening tag.
    if (bodyStart > page.size() || formEnd == std::string_view::npos || formEnd < bodyStart)
        return std::nullopt;
    const std::string_view body = page.substr(bodyStart, formEnd - bodyStart);
    if (findNoCase(body, "</script") != std::string_view::npos)
        return std::nullopt;

    PageSlices result;
    result.head = page.substr(0, bodyStart);
    result.tail = page.substr(formEnd);
    size_t sliceStart = 0, elements = 0;
    bool inList = false;
    auto cutAt = [&](size_t at) {
        result.slices.emplace_back(body.substr(sliceStart, at - sliceStart));
        sliceStart = at;
        elements = 0;
    };
    // Each pass moves at to the end of the tag just read, so each tag is looked at once and a '<'
    // inside a tag is not taken as a new tag.
    for (size_t at = body.find('<'); at != std::string_view::npos; at = body.find('<', at)) {
        // Clamped so that an unclosed last tag ends at the body's end.
        const size_t end = std::min(htmlTagEnd(body, at) + 1, body.size());
        // Tags met inside an open select are not counted, so a slice is never cut inside a choice
        // list.
        if (!inList && (holdsAt(body, at, "<input") || holdsAt(body, at, "<select"))) {
            // A line with no break gets cut before an element. With perSlice 5, the 11th element
            // since the last cut opens a new slice.
            if (elements >= 2 * perSlice)
                cutAt(at);
            ++elements;
            inList = holdsAt(body, at, "<select");
        } else if (holdsAt(body, at, "</select")) {
            inList = false;
        } else if (!inList && holdsAt(body, at, "<br") && elements >= perSlice) {
            cutAt(end);
        }
        at = end;
    }
    // The remainder after the last cut becomes the final slice. An empty body gives no slices.
    if (sliceStart < body.size())
        cutAt(body.size());
    return result;
}

} // namespace quorvel
