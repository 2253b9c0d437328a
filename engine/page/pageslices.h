#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A processing page cut into slices for showing: the markup before the
// form's elements, the elements in slices of about a given count, and the
// markup after them. A view that builds only the slices in sight shows the
// page of a long text quickly.
struct PageSlices {
    std::string head;                // up to and including the form's opening tag
    std::vector<std::string> slices; // the form's elements and line breaks, in order
    std::string tail;                // from the form's closing tag on
};

// Cuts a page after a line break once the slice holds perSlice elements
// (text fields and choice lists); a line of more than twice that many is cut
// between two elements. Nothing when the page has no form, or when its
// markup could end a script block ("</script"), where slices are carried.
std::optional<PageSlices> slicePage(std::string_view page, size_t perSlice);

} // namespace quorvel
