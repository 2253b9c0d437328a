/*
 * Measures word-shingle uniqueness from the command line, either of one text against a second or
 * among distinct variants drawn from a spinning template. runUnique consumes its options, then
 * takes either the template path (pairwiseUniqueness) or the two-file path; both print a
 * percentage formatted by percent. Usage faults return 2, and unreadable or faulty input returns
 * 1.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/templateinput.h"
#include "engine/spintax/variants.h"
#include "engine/uniqueness/shingleset.h"
#include "engine/util/random.h"

namespace quorvel {
namespace {

// Formats with one decimal and a percent sign, so 87.46 becomes "87.5%".
std::string percent(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", value);
    return buffer;
}

// The smallest and the mean uniqueness of every variant against every other.
int pairwiseUniqueness(CliContext& ctx, const std::string& file, size_t count, size_t words) {
    const TemplateInput input = readTemplateInput(ctx, file);
    if (!input.read)
        return 1;
    for (const TemplateError& e : input.errors)
        ctx.error(formatTemplateError(e));
    if (!input.errors.empty())
        return 1;
    // Distinct draws cannot exceed the template's variant count, so the request is refused before
    // anything is drawn.
    if (BigCount(count) > input.spin.count()) {
        ctx.error("cannot make " + std::to_string(count) + " distinct variants: the template has " +
                  input.spin.count().toDecimal());
        return 1;
    }
    Random random;
    if (ctx.seed)
        random.setSeed(*ctx.seed);
    std::vector<ShingleSet> sets;
    for (const BigCount& k : distinctVariantIndices(input.spin, count, random))
        sets.emplace_back(variantAt(input.spin, k), words);
    // Starting the minimum at 100, the top of the percentage scale, lets the first pair lower it.
    double minimum = 100, sum = 0;
    size_t pairs = 0;
    // Both orders of each pair are measured, because each direction counts the shingles of one set
    // that the other lacks: 3 variants give 6 ordered pairs.
    for (size_t i = 0; i < sets.size(); ++i)
        for (size_t j = 0; j < sets.size(); ++j) {
            if (i == j)
                continue;
            const double u = sets[i].uniquenessAgainst(sets[j]);
            minimum = std::min(minimum, u);
            sum += u;
            ++pairs;
        }
    ctx.println("min=" + percent(minimum) + " mean=" + percent(sum / static_cast<double>(pairs)));
    return 0;
}

} // namespace

// The shingle uniqueness of one text against another, or among the variants
// of a template.
int runUnique(CliContext& ctx) {
    bool ok = true;
    const auto shingle = ctx.takeOption("--shingle", ok);
    const auto variantsFile = ctx.takeOption("--variants", ok);
    const auto variantsCount = ctx.takeOption("--variants-count", ok);
    // Options are taken first because takeOption removes what it consumes; any leftover argument
    // starting with -- is then unknown.
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    size_t words = ShingleSet::kDefaultWords;
    if (shingle) {
        const auto k = parseCountOption(ctx, "--shingle", *shingle, 1);
        if (!k)
            return 2;
        words = *k;
    }
    if (variantsFile || variantsCount) {
        if (!variantsFile || !variantsCount || !ctx.args.empty()) {
            ctx.error("unique --variants FILE --variants-count N takes no other files");
            return 2;
        }
        const auto n = parseCountOption(ctx, "--variants-count", *variantsCount, 2);
        if (!n)
            return 2;
        return pairwiseUniqueness(ctx, *variantsFile, *n, words);
    }
    if (ctx.args.size() != 2) {
        ctx.error("unique wants two files: the text and the one to compare it with");
        return 2;
    }
    std::string text, other;
    if (!ctx.readInput(ctx.args[0], text) || !ctx.readInput(ctx.args[1], other))
        return 1;
    ctx.println("uniqueness=" + percent(shingleUniqueness(text, other, words)));
    return 0;
}

} // namespace quorvel
