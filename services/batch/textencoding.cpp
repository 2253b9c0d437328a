/*
 * Decides whether a batch input is read as UTF-8, running the Windows-1251 vowel and base-name
 * checks before the UTF-8 validity test.
 */
#include "services/batch/textencoding.h"

#include "engine/text/cp1251.h"

namespace quorvel {

bool batchFileIsUtf8(std::string_view bytes, std::string_view baseName) {
    if (cp1251::hasCp1251Vowels(bytes))
        return false;
    if (cp1251::toLower(baseName) == "eng.txt")
        return false;
    return cp1251::isWellFormedUtf8(bytes);
}

} // namespace quorvel
