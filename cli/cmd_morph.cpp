/*
 * Implements the morph command using the morphological dictionary loaded from morph.bin in the
 * data folder. With words as arguments it prints their readings and, with --forms, every form of
 * each lexeme. With --clean-pairs IN OUT it runs each pair of a synonym dictionary through
 * PairFilter, writes the surviving lines atomically, and reports how many pairs it saw and how
 * many it kept. Words arrive in UTF-8 and are converted to Windows-1251 before lookup.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/morph/morphdictionary.h"
#include "engine/morph/pairfilter.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"

namespace quorvel {
namespace {

// One line per reading: word, lemma, part of speech, the other grammemes;
// with forms, every form of each lexeme follows its reading, indented.
void printWord(CliContext& ctx, const MorphDictionary& dict, const std::string& word, bool forms) {
    std::vector<Parse> parses;
    // The lookup uses the lowercased word, but the printed lines keep the word as it was given. A
    // word with no readings prints "?".
    dict.parses(cp1251::toLower(word), parses);
    if (parses.empty()) {
        ctx.println(word + "\t?");
        return;
    }
    std::vector<uint32_t> shown;
    for (const Parse& p : parses) {
        const std::string tag = dict.tagText(dict.tag(p.lexeme, p.form));
        // The first comma-separated field of the tag text becomes the part-of-speech column and
        // the rest becomes the fourth column, which is empty when the tag has no comma.
        const size_t comma = tag.find(',');
        ctx.println(word + "\t" + dict.lemma(p.lexeme) + "\t" + tag.substr(0, comma) + "\t" +
                    (comma == std::string::npos ? "" : tag.substr(comma + 1)));
        // A lexeme reached through several readings lists its forms only once.
        if (!forms || std::find(shown.begin(), shown.end(), p.lexeme) != shown.end())
            continue;
        shown.push_back(p.lexeme);
        for (size_t f = 0; f < dict.formCount(p.lexeme); ++f) {
            const auto form = static_cast<uint16_t>(f);
            ctx.println("  " + dict.formText(p.lexeme, form) + "\t" +
                        dict.tagText(dict.tag(p.lexeme, form)));
        }
    }
}

// Always returns at least one part. "a||b" gives "a", "" and "b", and a line with no bar gives
// itself. When find returns npos, substr takes the rest of the line.
std::vector<std::string> splitAtBars(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = line.find('|', start);
        parts.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

// Dictionary lines "head|synonym|…" (Windows-1251) without the pairs the
// filter rejects; a head left without synonyms loses its line.
int cleanPairs(CliContext& ctx, const MorphDictionary& dict, const std::string& in,
               const std::string& out) {
    std::vector<std::string> lines;
    if (IoError e = readLines(in, lines); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    const PairFilter filter(dict);
    std::string kept;
    long long before = 0, after = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> parts = splitAtBars(line);
        // parts[0] is the head; it always exists because splitAtBars never returns an empty
        // vector.
        std::string outLine = parts[0];
        for (size_t i = 1; i < parts.size(); ++i) {
            ++before;
            if (!filter.keep(parts[0], parts[i]))
                continue;
            ++after;
            outLine += "|" + parts[i];
        }
        // Each kept synonym adds "|", so a line longer than its head has at least one surviving
        // pair. Kept lines end in CRLF.
        if (outLine.size() > parts[0].size())
            kept += outLine + "\r\n";
    }
    if (IoError e = writeFileAtomically(out, kept); e.failed()) {
        ctx.error("cannot write " + e.path + ": " + e.reason);
        return 1;
    }
    ctx.println("pairs=" + std::to_string(before) + " kept=" + std::to_string(after));
    return 0;
}

} // namespace

int runMorph(CliContext& ctx) {
    bool ok = true;
    const bool forms = ctx.takeFlag("--forms");
    const std::optional<std::string> clean = ctx.takeOption("--clean-pairs", ok);
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    // With --clean-pairs, the single argument is the output file. Otherwise at least one word is
    // required.
    if (clean ? ctx.args.size() != 1 : ctx.args.empty()) {
        ctx.error(clean ? "--clean-pairs IN takes one output file" : "morph wants a word");
        return 2;
    }
    MorphDictionary dict;
    if (IoError e = dict.load(ctx.dataFolder + "/morph.bin"); e.failed()) {
        ctx.error("cannot open the morphological dictionary " + e.path + ": " + e.reason +
                  " (scripts/prepare-data.sh builds it)");
        return 1;
    }
    if (clean)
        return cleanPairs(ctx, dict, *clean, ctx.args[0]);
    for (const std::string& word : ctx.args)
        printWord(ctx, dict, cp1251::fromUtf8(word), forms);
    return 0;
}

} // namespace quorvel
