/*
 * Keeps the choices of the previous page by word index. capture parses each form element's name as
 * a decimal index and stores its value. get hands back an empty string for an index never set.
 */
#include "engine/pass/passstate.h"

namespace quorvel {

void RememberedChoices::set(size_t index, std::string value) {
    // Growing fills the gaps with empty strings, which get treats as no remembered value.
    if (index >= values_.size())
        values_.resize(index + 1);
    values_[index] = std::move(value);
}

const std::string& RememberedChoices::get(size_t index) const {
    // The static empty string stays alive, so the returned reference never dangles.
    static const std::string none;
    return index < values_.size() ? values_[index] : none;
}

void RememberedChoices::capture(const std::vector<FormElement>& elements) {
    clear();
    for (const FormElement& e : elements) {
        const std::string& name = e.name;
        // At most 18 digits keep index * 10 + digit within a 64-bit size_t.
        if (name.empty() || name.size() > 18)
            continue;
        size_t index = 0;
        bool digits = true;
        for (char c : name) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            index = index * 10 + static_cast<size_t>(c - '0');
        }
        // Index 0 is skipped, so "0" and "00" are ignored, while "007" is stored as 7.
        if (digits && index > 0)
            set(index, e.value);
    }
}

} // namespace quorvel
