/*
 * Walks the ". " pairs of the text and counts sentence ends. When the count reaches a randomly
 * drawn target, a break is inserted, a new target is drawn and the count restarts.
 */
#include "services/optimizer/paragraphs.h"

#include <string_view>

#include "engine/util/random.h"

namespace quorvel {

void makeParagraphs(std::string& text, Random& random) {
    constexpr std::string_view kBreak = "\r\n\r\n<p>";
    int target = random.between(3, 7);
    int counter = 1;
    size_t from = 0;
    for (size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", from)) {
        // counter starts at 1, so a target of 3 breaks the text at the second sentence end.
        if (++counter == target) {
            text.insert(at + 1, kBreak);
            // The search resumes after the inserted break, so its own text is never rescanned.
            from = at + 1 + kBreak.size();
            target = random.between(3, 7);
            counter = 1;
        } else {
            from = at + 2;
        }
    }
}

} // namespace quorvel
