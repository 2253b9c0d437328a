#pragma once

#include <string>

namespace quorvel {

// One element of a processing page's form as the browser shows it after the
// user's edits: its name ("0" for a text field, the word index for a choice
// list), its current value, and for a choice list the option that holds the
// word as it stood in the text (the second to last option).
struct PageElement {
    std::string name;
    std::string value;
    bool isList = false;
    std::string sourceChoice;
};

} // namespace quorvel
