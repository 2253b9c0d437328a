/*
 * Defines the sort order of the window's word lists. rank maps each byte to a key that ignores
 * case, and listLess compares two words key by key. insertSorted and sortList both apply that
 * comparison.
 */
#include "bases/listorder.h"

#include <algorithm>

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

constexpr unsigned char kSmallYo = 184; // ё
constexpr unsigned char kSmallYe = 229; // е

// Alphabetical rank of a byte, ignoring case: ё sorts between е and ж.
unsigned rank(unsigned char c) {
    const unsigned char lower = cp1251::toLower(c);
    // Keys are doubled to leave a gap between letters: е gives 458, ё 459 and ж 460.
    if (lower == kSmallYo)
        return kSmallYe * 2u + 1u;
    return lower * 2u;
}

} // namespace

bool listLess(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned ra = rank(static_cast<unsigned char>(a[i]));
        const unsigned rb = rank(static_cast<unsigned char>(b[i]));
        if (ra != rb)
            return ra < rb;
    }
    // When one word is a prefix of the other, the shorter sorts first.
    return a.size() < b.size();
}

size_t insertSorted(std::vector<std::string>& list, std::string word) {
    // upper_bound finds the first entry that sorts after word, which puts word behind its equals.
    const auto at =
        std::upper_bound(list.begin(), list.end(), word,
                         [](const std::string& w, const std::string& e) { return listLess(w, e); });
    const auto index = static_cast<size_t>(at - list.begin());
    list.insert(at, std::move(word));
    return index;
}

void sortList(std::vector<std::string>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return listLess(a, b); });
}

} // namespace quorvel
