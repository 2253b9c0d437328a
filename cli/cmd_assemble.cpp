#include <algorithm>
#include <charconv>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/assembly/pagereader.h"
#include "engine/assembly/resultassembly.h"
#include "engine/base/basefile.h"
#include "engine/host.h"
#include "engine/text/textdecoding.h"
#include "engine/util/fileio.h"
#include "engine/wordtable.h"

namespace quorvel {
namespace {

// A list's name as a word index; 0 for a name that is no index a page of
// pageSize bytes can hold (every word takes at least one byte of it).
size_t listIndexOf(const std::string& name, size_t pageSize) {
    size_t n = 0;
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (ec != std::errc() || ptr != name.data() + name.size() || n > pageSize)
        return 0;
    return n;
}

// The word table as the run that built the page left it: every choice
// list's word stands at its index.
WordTable wordsOfPage(const std::vector<PageElement>& elements, size_t pageSize) {
    size_t highest = 0;
    for (const PageElement& e : elements)
        if (e.isList)
            highest = std::max(highest, listIndexOf(e.name, pageSize));
    WordTable words;
    for (size_t i = 1; i <= highest; ++i)
        words.append({});
    for (const PageElement& e : elements) {
        const size_t n = listIndexOf(e.name, pageSize);
        if (e.isList && n > 0)
            words[n] = e.sourceChoice;
    }
    return words;
}

} // namespace

int runAssemble(CliContext& ctx) {
    const bool sup = ctx.takeFlag("--sup");
    if (!ctx.noUnknownOptions())
        return 2;
    if (ctx.args.size() != 1) {
        ctx.error("assemble takes one page file");
        return 2;
    }
    std::string bytes;
    if (!ctx.readBytes(ctx.args[0], bytes))
        return 1;
    // The page is read back in whichever encoding it was written.
    const std::string page = decodeText(bytes).text;
    const std::vector<PageElement> elements = readPageElements(page);
    WordTable words = wordsOfPage(elements, page.size());

    AssemblyInput input;
    const MainSettings stored = ctx.mainSettings();
    input.removeLineBreaks = stored.processing.removeLineBreaks;
    input.collectChosen = sup;
    input.baseName = stored.baseName;
    EngineHost silent;
    const AssemblyResult result = assembleResult(elements, words, input, silent);

    if (sup && !result.supLines.empty()) {
        const BaseFolder folder(ctx.dataFolder + "/baza");
        for (const std::string& line : result.supLines) {
            if (IoError e = appendLine(folder.pathOf("sup.txt"), line); e.failed()) {
                ctx.error("cannot write " + e.path + ": " + e.reason);
                return 1;
            }
        }
    }
    ctx.println(result.text);
    return 0;
}

} // namespace quorvel
