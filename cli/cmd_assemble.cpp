#include <algorithm>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/assembly/pagereader.h"
#include "engine/assembly/resultassembly.h"
#include "engine/base/basefile.h"
#include "engine/host.h"
#include "engine/util/fileio.h"
#include "engine/wordtable.h"

namespace quorvel {
namespace {

// The word table as the run that built the page left it: every choice
// list's word stands at its index.
WordTable wordsOfPage(const std::vector<PageElement>& elements) {
    size_t highest = 0;
    for (const PageElement& e : elements)
        if (e.isList)
            highest =
                std::max(highest, static_cast<size_t>(std::strtoull(e.name.c_str(), nullptr, 10)));
    WordTable words;
    for (size_t i = 1; i <= highest; ++i)
        words.append({});
    for (const PageElement& e : elements) {
        const size_t n = std::strtoull(e.name.c_str(), nullptr, 10);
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
    std::string page;
    if (IoError e = readFile(ctx.args[0], page); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    const std::vector<PageElement> elements = readPageElements(page);
    WordTable words = wordsOfPage(elements);

    AssemblyInput input;
    input.removeLineBreaks = ctx.settings.readBool("enter", false);
    input.collectChosen = sup;
    input.baseName = ctx.settings.readString("baza", "ru5.txt");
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
