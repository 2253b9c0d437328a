/*
 * Tests the spintax core directly: parsing with brace or square marks, exact variant counts in
 * BigCount, indexed, random and distinct variants, error positions, BigCount arithmetic, and
 * escaping plain text so it parses back unchanged. The parsed helper records any parse error, with
 * its first message, as a failed check and still returns the template. Counts and indices pass
 * through BigCount, so templates with far more than 2^64 variants are checked exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/spintax/bigcount.h"
#include "engine/spintax/spintemplate.h"
#include "engine/spintax/templatemarks.h"
#include "engine/spintax/variants.h"
#include "engine/util/random.h"

using namespace quorvel;

namespace {

// Default-constructed marks; the cases parse {a|b} with them.
const TemplateChars kBraces;
const TemplateChars kSquare{"[", "/", "]"};

SpinTemplate parsed(const std::string& text, const TemplateChars& marks = kBraces) {
    std::vector<TemplateError> errors;
    SpinTemplate t = SpinTemplate::parse(text, marks, errors);
    EXPECT_TRUE(errors.empty()) << text << ": " << (errors.empty() ? "" : errors[0].message);
    return t;
}

std::string repeated(const std::string& piece, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += piece;
    return out;
}

} // namespace

TEST(SpinTemplate, CountsAndEndVariants) {
    struct Case {
        const char* text;
        const TemplateChars& marks;
        const char* count;
        const char* first; // variant 0: first alternatives everywhere
        const char* last;  // the last alternatives everywhere
    } cases[] = {
        {"plain", kBraces, "1", "plain", "plain"},
        {"x{a|b|c}y{1|2}", kBraces, "6", "xay1", "xcy2"},
        {"{a{1|2}|b}", kBraces, "3", "a1", "b"},
        {"{{a|b}|{c|{d|e}}}", kBraces, "5", "a", "e"},
        {"{|a}{}", kBraces, "2", "", "a"},
        {"\\{a\\|b\\} {x|y}", kBraces, "2", "{a|b} x", "{a|b} y"},
        {"\\\\{a|b}", kBraces, "2", "\\a", "\\b"},
        {"C:\\dir\\ a\\", kBraces, "1", "C:\\dir\\ a\\", "C:\\dir\\ a\\"}, // no escape
        {"[a/b] {x|y}", kSquare, "2", "a {x|y}", "b {x|y}"},
        {"\\[[a/b]\\/\\]", kSquare, "2", "[a/]", "[b/]"},
        {"{a|b|a}", kBraces, "3", "a", "a"}, // counted by choices, not by texts
    };
    // In the rows, an empty alternative counts as a choice and an empty group adds no choices:
    // {|a}{} has 2 variants. A backslash escapes only a mark or another backslash and otherwise
    // stays as written. The last variant is the count minus one.
    for (const Case& c : cases) {
        const SpinTemplate t = parsed(c.text, c.marks);
        EXPECT_EQ(t.count().toDecimal(), c.count) << c.text;
        EXPECT_EQ(variantAt(t, BigCount(0)), c.first) << c.text;
        BigCount last = t.count();
        last -= BigCount(1);
        EXPECT_EQ(variantAt(t, last), c.last) << c.text;
    }
}

TEST(SpinTemplate, IndexRunsLikeAnOdometer) {
    // The rightmost group varies fastest, and a nested group offers all its inner variants as
    // choices: {c|{d|e}} has three. Index 4 = 1 × 3 + 1 picks b and the second of c, d, e, giving
    // bd.
    const SpinTemplate t = parsed("{a|b}{c|{d|e}}");
    const char* expected[] = {"ac", "ad", "ae", "bc", "bd", "be"};
    ASSERT_EQ(t.count().toDecimal(), "6");
    for (uint64_t k = 0; k < 6; ++k)
        EXPECT_EQ(variantAt(t, BigCount(k)), expected[k]) << k;
}

TEST(SpinTemplate, CountsBeyondSixtyFourBits) {
    struct Case {
        std::string text;
        std::string count;
        double log10;
    } cases[] = {
        {repeated("{a|b} ", 65), "36893488147419103232", 19.567},
        {repeated("{a|b|c}", 200),
         "265613988875874769338781322035779626829233452653394495974574961739092490901302182994384"
         "699044001",
         95.424},
        {repeated("{0|1|2|3|4|5|6|7|8|9}", 1500), "1" + std::string(1500, '0'), 1500.0},
        // A nested group with more variants than one machine word.
        {"{" + repeated("{a|b}", 70) + "|x}", "1180591620717411303425", 21.072},
    };
    // The rows are 2^65, 3^200, 10^1500 and 2^70 + 1; the log10 values are checked to three
    // decimals.
    for (const Case& c : cases) {
        const SpinTemplate t = parsed(c.text);
        EXPECT_EQ(t.count().toDecimal(), c.count);
        EXPECT_NEAR(t.count().log10(), c.log10, 0.001);
    }
    // The last variant of the big nested group, then the one after it.
    const SpinTemplate nested = parsed("{" + repeated("{a|b}", 70) + "|x}");
    // Indices 0 to 2^70 − 1 fall inside the first alternative, so 2^70 − 1 gives seventy b's and
    // 2^70 gives x.
    BigCount k = *BigCount::fromDecimal("1180591620717411303423");
    EXPECT_EQ(variantAt(nested, k), repeated("b", 70));
    k += BigCount(1);
    EXPECT_EQ(variantAt(nested, k), "x");
    // A number in the middle: binary digits, a = 0 and b = 1.
    EXPECT_EQ(variantAt(nested, BigCount(5)), repeated("a", 67) + "bab");
}

TEST(SpinTemplate, DeepNestingDoesNotUseTheStack) {
    const size_t depth = 100000;
    // A hundred thousand nested groups must still parse, count two variants, index the second one
    // and give a one-letter random variant.
    const SpinTemplate t = parsed(std::string(depth, '{') + "a|b" + std::string(depth, '}'));
    EXPECT_EQ(t.count().toDecimal(), "2");
    EXPECT_EQ(variantAt(t, BigCount(1)), "b");
    Random random(3);
    EXPECT_EQ(randomVariant(t, random).size(), 1u);
}

TEST(SpinTemplate, ErrorsWithPositions) {
    struct Case {
        const char* text;
        std::vector<std::string> errors;
    } cases[] = {
        {"a}b", {"1:2: closing bracket without an opening one"}},
        {"{a|b", {"1:1: bracket not closed"}},
        {"ab\n cd {x", {"2:5: bracket not closed"}},
        {"a|b", {"1:2: separator outside a group"}},
        {"", {"1:1: empty template"}},
        {"x\r\n}{a", {"2:1: closing bracket without an opening one", "2:2: bracket not closed"}},
        {"{a} \\{b}", {"1:8: closing bracket without an opening one"}},
        {"{a{b}|c}\n{x|{y}", {"2:1: bracket not closed"}},
    };
    // Positions are line and column, counted from 1. A CR LF ends a line, and an escaped bracket
    // is skipped. One text can report several errors, and any error leaves the count at zero.
    for (const Case& c : cases) {
        std::vector<TemplateError> errors;
        const SpinTemplate t = SpinTemplate::parse(c.text, kBraces, errors);
        std::vector<std::string> got;
        for (const TemplateError& e : errors)
            got.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + ": " +
                          e.message);
        EXPECT_EQ(got, c.errors) << c.text;
        EXPECT_TRUE(t.count().isZero()) << c.text;
    }
    std::vector<TemplateError> errors;
    // An empty separator mark makes parse report exactly one error.
    SpinTemplate::parse("{a|b}", TemplateChars{"{", "", "}"}, errors);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(SpinTemplate, RandomAndDistinctVariants) {
    const SpinTemplate t = parsed("{a|b|c}{d|e}");
    Random random(11);
    std::set<std::string> seen;
    // Two hundred draws over six variants are expected to reach all six.
    for (int i = 0; i < 200; ++i)
        seen.insert(randomVariant(t, random));
    EXPECT_EQ(seen, (std::set<std::string>{"ad", "ae", "bd", "be", "cd", "ce"}));

    // All of them when asked for as many as there are; none when asked for more.
    const std::vector<BigCount> all = distinctVariantIndices(t, 6, random);
    EXPECT_EQ(std::set<BigCount>(all.begin(), all.end()).size(), 6u);
    EXPECT_TRUE(distinctVariantIndices(t, 7, random).empty());

    // Distinct among 2^1000, and the same draw for the same seed.
    const SpinTemplate big = parsed(repeated("{a|b}", 1000));
    // Equal seeds give equal draws, and every drawn index stays below the count 2^1000.
    Random r1(5), r2(5);
    const std::vector<BigCount> drawn = distinctVariantIndices(big, 50, r1);
    EXPECT_EQ(std::set<BigCount>(drawn.begin(), drawn.end()).size(), 50u);
    EXPECT_EQ(drawn, distinctVariantIndices(big, 50, r2));
    for (const BigCount& k : drawn)
        EXPECT_TRUE(k < big.count());
}

TEST(BigCount, ArithmeticAgreesWithItself) {
    const BigCount a = *BigCount::fromDecimal("98765432109876543210987654321098765432109876543210");
    const BigCount b = *BigCount::fromDecimal("12345678901234567890123");
    BigCount r = *BigCount::fromDecimal("777777777777");
    BigCount n = a * b;
    n += r;
    BigCount q, rest;
    // Because r is smaller than b, dividing a·b + r by b must give back a as quotient and r as
    // remainder.
    BigCount::divide(n, b, q, rest);
    EXPECT_EQ(q, a);
    EXPECT_EQ(rest, r);
    EXPECT_EQ(a.toDecimal(), "98765432109876543210987654321098765432109876543210");
    // fromDecimal rejects non-digits and the empty string, and drops leading zeros.
    EXPECT_FALSE(BigCount::fromDecimal("12a").has_value());
    EXPECT_FALSE(BigCount::fromDecimal("").has_value());
    EXPECT_EQ(BigCount::fromDecimal("0007")->toDecimal(), "7");
    EXPECT_EQ(BigCount(0).toDecimal(), "0");
    n -= n;
    EXPECT_TRUE(n.isZero());
}

TEST(TemplateMarks, EscapedTextReadsBackUnchanged) {
    struct Case {
        const char* text;
        const TemplateChars& marks;
        const char* escaped;
    } cases[] = {
        {"нет меток", kBraces, "нет меток"},
        {"} конец {", kBraces, "\\} конец \\{"},
        {"f(x) { return a|b; }", kBraces, "f(x) \\{ return a\\|b; \\}"},
        {"{дом|кот}", kBraces, "\\{дом\\|кот\\}"},
        {"C:\\dir", kBraces, "C:\\\\dir"},
        {"[a/b] {x|y}", kSquare, "\\[a\\/b\\] {x|y}"},
    };
    for (const Case& c : cases) {
        // A backslash goes before each mark of the given set and before each backslash; characters
        // that are not marks of that set stay as they are. Parsing the result gives one variant
        // equal to the input.
        const std::string escaped = escapeTemplateText(c.text, c.marks);
        EXPECT_EQ(escaped, c.escaped) << c.text;
        const SpinTemplate t = parsed(escaped, c.marks);
        EXPECT_EQ(t.count().toDecimal(), "1") << c.text;
        EXPECT_EQ(variantAt(t, BigCount(0)), c.text);
    }
    // Unusable marks leave the text alone.
    EXPECT_EQ(escapeTemplateText("a|b\\", TemplateChars{"", "|", "}"}), "a|b\\");
}
