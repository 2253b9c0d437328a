/*
 * Implements the expand command for spinning templates. readRequest turns the options into an
 * ExpandRequest, and the template is then read and parsed. Exactly one action follows: --check
 * lists parse errors, --count prints the number of variants and its base-10 logarithm, and
 * otherwise variants are made by index, as distinct random picks or as plain random picks. The
 * variants are printed with '----' lines between them, and a seed from the context makes the
 * random choices repeatable. Bad options exit with 2; unreadable or faulty templates and
 * impossible requests exit with 1.
 */
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/templateinput.h"
#include "engine/spintax/variants.h"
#include "engine/util/random.h"

namespace quorvel {
namespace {

// What expand was asked to do, from its options.
struct ExpandRequest {
    bool check = false;
    bool count = false;
    bool distinct = false;
    size_t variants = 1;
    // Empty means variants are chosen at random; set means consecutive variants starting at this
    // number.
    std::optional<BigCount> index;
    // Stays "-" when no file argument is given.
    std::string file = "-";
};

// Returns the exit code for bad options, 0 when the request is sound.
int readRequest(CliContext& ctx, ExpandRequest& r) {
    bool ok = true;
    r.check = ctx.takeFlag("--check");
    r.count = ctx.takeFlag("--count");
    r.distinct = ctx.takeFlag("--distinct");
    const auto variants = ctx.takeOption("--variants", ok);
    const auto index = ctx.takeOption("--index", ok);
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    if (variants) {
        const auto n = parseCountOption(ctx, "--variants", *variants, 1);
        if (!n)
            return 2;
        r.variants = *n;
    }
    if (index) {
        r.index = BigCount::fromDecimal(*index);
        if (!r.index) {
            ctx.error("--index wants a whole number, got '" + *index + "'");
            return 2;
        }
    }
    // --distinct picks random indices while --index fixes them, so the two cannot be combined.
    if (r.distinct && r.index) {
        ctx.error("--distinct and --index do not go together");
        return 2;
    }
    if (ctx.args.size() > 1) {
        ctx.error("expand takes one template file");
        return 2;
    }
    if (!ctx.args.empty())
        r.file = ctx.args[0];
    return 0;
}

std::string formatLog10(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

// Prints the variants one after another, a line "----" between them.
void printVariants(CliContext& ctx, const std::vector<std::string>& variants) {
    std::string out;
    for (size_t i = 0; i < variants.size(); ++i) {
        if (i > 0)
            out += "----\n";
        out += variants[i];
        // Each variant is made to end in a newline so the next separator starts its own line. An
        // empty first variant still yields a blank line. A later empty variant adds nothing,
        // because out already ends with "----\n".
        if (out.empty() || out.back() != '\n')
            out += '\n';
    }
    ctx.print(out);
}

} // namespace

// Counts, checks and expands a spinning template.
int runExpand(CliContext& ctx) {
    ExpandRequest r;
    if (int code = readRequest(ctx, r); code != 0)
        return code;
    const TemplateInput input = readTemplateInput(ctx, r.file);
    if (!input.read)
        return 1;
    // --check reports on standard output, either "ok" or one line per error, and exits 1 if there
    // are any. The other modes send the same errors to the error stream.
    if (r.check) {
        std::string out = input.errors.empty() ? "ok\n" : "";
        for (const TemplateError& e : input.errors)
            out += formatTemplateError(e) + "\n";
        ctx.print(out);
        return input.errors.empty() ? 0 : 1;
    }
    if (!input.errors.empty()) {
        for (const TemplateError& e : input.errors)
            ctx.error(formatTemplateError(e));
        return 1;
    }
    const SpinTemplate& t = input.spin;
    if (r.count) {
        // Prints the exact variant count in decimal together with its base-10 logarithm to three
        // decimals.
        ctx.println("count=" + t.count().toDecimal() + " log10=" + formatLog10(t.count().log10()));
        return 0;
    }

    Random random;
    if (ctx.seed)
        random.setSeed(*ctx.seed);
    std::vector<std::string> variants;
    if (r.index) {
        // With --index 5 --variants 3, the last index is 7, so the template needs at least 8
        // variants, numbered 0 to 7.
        BigCount last = *r.index;
        last += BigCount(r.variants - 1);
        if (!(last < t.count())) {
            ctx.error("variant " + last.toDecimal() + " is out of range: the template has " +
                      t.count().toDecimal() + " variants, numbered from 0");
            return 1;
        }
        BigCount k = *r.index;
        for (size_t i = 0; i < r.variants; ++i, k += BigCount(1))
            variants.push_back(variantAt(t, k));
    } else if (r.distinct) {
        // More distinct variants than the template holds cannot be produced, so the request is
        // refused before distinctVariantIndices runs. An equal count is allowed.
        if (BigCount(r.variants) > t.count()) {
            ctx.error("cannot make " + std::to_string(r.variants) +
                      " distinct variants: the template has " + t.count().toDecimal());
            return 1;
        }
        for (const BigCount& k : distinctVariantIndices(t, r.variants, random))
            variants.push_back(variantAt(t, k));
    } else {
        // Plain random picks are independent, so the same variant may appear more than once.
        for (size_t i = 0; i < r.variants; ++i)
            variants.push_back(randomVariant(t, random));
    }
    printVariants(ctx, variants);
    return 0;
}

} // namespace quorvel
