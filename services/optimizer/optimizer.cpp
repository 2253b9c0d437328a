/*
 * Runs «Оптимизировать». Each keyword line is trimmed and passed to tegus, which tags its matches,
 * while the progress bar is moved one step per line. Paragraph breaks are then added on request.
 * The only message returned is the one for keywords given with no tag chosen.
 */
#include "services/optimizer/optimizer.h"

#include "engine/engine.h"
#include "engine/text/cp1251.h"
#include "services/optimizer/paragraphs.h"
#include "services/optimizer/tegus.h"

namespace quorvel {
namespace {

// Only spaces and tabs count as blanks here; a line of blanks alone gives an empty string.
std::string trimBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

} // namespace

std::vector<std::string> OptimizerTags::chosen() const {
    std::vector<std::string> names;
    if (b)
        names.emplace_back("b");
    if (i)
        names.emplace_back("i");
    if (u)
        names.emplace_back("u");
    return names;
}

std::string noTagMessage() {
    return w1251("Надо отметить хотя бы один тег.");
}

std::string optimize(Engine& engine, std::string& text, const OptimizeRequest& request,
                     OptimizerProgress* progress) {
    if (text.empty())
        return {};
    // The tag check is made only when there are keywords, so «Сделать абзацы» alone needs no tag.
    if (!request.keywords.empty()) {
        const std::vector<std::string> tags = request.tags.chosen();
        if (tags.empty())
            return noTagMessage();
        // Without a caller's bar, a local default object takes the calls, so the loop needs no
        // null checks.
        OptimizerProgress silent;
        OptimizerProgress& bar = progress ? *progress : silent;
        // The maximum is the line count minus one because steps are reported as zero-based line
        // indexes; a single line gives a maximum of 0.
        bar.started(static_cast<int>(request.keywords.size()) - 1);
        for (size_t i = 0; i < request.keywords.size(); ++i) {
            engine.host().pumpEvents();
            bar.reached(static_cast<int>(i));
            const std::string keyword = trimBlanks(request.keywords[i]);
            // Lines of one or two characters after trimming are skipped, but they still advance
            // the bar.
            if (keyword.size() > 2)
                tegus(engine, text, keyword, tags);
        }
        bar.finished();
    }
    if (request.paragraphs)
        makeParagraphs(text, engine.random());
    return {};
}

} // namespace quorvel
