/*
 * Keeps one set of lower-cased file names; take() tries the stem, then stem_2, stem_3 and so on,
 * and reserves the first free name with the extension added.
 */
#include "web/sitegen/pagenames.h"

#include "engine/text/cp1251.h"

namespace quorvel {

void PageNames::reserve(std::string_view fileName) {
    taken_.insert(cp1251::toLower(fileName));
}

bool PageNames::isFree(const std::string& stem) const {
    return !taken_.contains(cp1251::toLower(stem + extension_));
}

std::string PageNames::take(std::string_view stem) {
    const std::string wanted = stem.empty() ? std::string("page") : std::string(stem);
    std::string name = wanted;
    // With news.html and News_2.html taken, take("news") returns news_3.
    for (int n = 2; !isFree(name); ++n)
        name = wanted + "_" + std::to_string(n);
    reserve(name + extension_);
    return name;
}

} // namespace quorvel
