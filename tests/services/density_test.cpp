#include <gtest/gtest.h>

#include "engine/engine.h"
#include "services/density/densityanalyzer.h"
#include "services/density/densityformat.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::cp;

namespace {

// A row in UTF-8: "phrase count density".
std::vector<std::string> rowsOf(const DensityResult& r) {
    std::vector<std::string> rows;
    for (const DensityRow& row : r.rows)
        rows.push_back(cp1251::toUtf8(row.phrase) + " " + std::to_string(row.count) + " " +
                       row.density);
    return rows;
}

DensityOptions options(int words, int minLength = 3, bool numbers = false, int over = 0) {
    DensityOptions o;
    o.words = words;
    o.minLength = minLength;
    o.numbers = numbers;
    o.over = over;
    return o;
}

} // namespace

TEST(Density, CountsListsAndMeasures) {
    struct Case {
        const char* text;
        DensityOptions options;
        long long total;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        // Short words are not listed but still count in the total.
        {"Окна, окна и ОКНА", options(1), 4, {"окна 3 75%"}},
        // Most frequent first; ties in order of first occurrence.
        {"бета альфа бета гамма альфа бета",
         options(1),
         6,
         {"бета 3 50%", "альфа 2 33,3333333333333%", "гамма 1 16,6666666666667%"}},
        // Above N repeats only.
        {"бета альфа бета гамма альфа бета",
         options(1, 3, false, 1),
         6,
         {"бета 3 50%", "альфа 2 33,3333333333333%"}},
        {"дом окна дом", options(1, 4), 3, {"окна 1 33,3333333333333%"}},
        // Numbers: skipped unless asked for, counted in the total either way.
        {"2024 окна 2024", options(1), 3, {"окна 1 33,3333333333333%"}},
        {"2024 окна 2024",
         options(1, 3, true),
         3,
         {"2024 2 66,6666666666667%", "окна 1 33,3333333333333%"}},
        {"купить окна купить окна",
         options(2),
         3,
         {"купить окна 2 66,6666666666667%", "окна купить 1 33,3333333333333%"}},
        // Phrases join words across punctuation; a number drops a phrase only
        // as its last word.
        {"купить, окна в 2024 году",
         options(2, 3, false),
         4,
         {"купить окна 1 25%", "2024 году 1 25%"}},
        {"2024 года было 2024 года", options(2), 4, {"2024 года 2 50%", "года было 1 25%"}},
        {"было 2024 года было 2024",
         options(3),
         3,
         {"было 2024 года 1 33,3333333333333%", "2024 года было 1 33,3333333333333%"}},
        {"раз два три раз два три",
         options(3),
         4,
         {"раз два три 2 50%", "два три раз 1 25%", "три раз два 1 25%"}},
        // Runs of punctuation and line breaks are never phrases.
        {"Окна...\r\n\r\nокна!!! ", options(1), 2, {"окна 2 100%"}},
        {"", options(1), 0, {}},
        {"одно", options(2), 0, {}},
        {"раз два", options(3), 0, {}},
    };
    Engine engine("/nonexistent");
    for (const Case& c : cases) {
        const DensityResult r = analyzeDensity(engine, cp(c.text), c.options);
        EXPECT_EQ(r.total, c.total) << c.text;
        EXPECT_EQ(rowsOf(r), c.rows) << c.text;
    }
}

TEST(Density, ReportsAndHandsTheListToTheOptimizer) {
    Engine engine("/nonexistent"); // a new engine's target is the page
    DensityOptions o = options(1);
    o.copyToOptimizer = true;

    const DensityResult one = analyzeDensity(engine, cp("окна окна"), o);
    EXPECT_EQ(engine.runTarget(), RunTarget::Page); // the engine's target is left as it was
    EXPECT_EQ(one.statusText(), cp("Готово. Найдено слов: 1"));
    EXPECT_FALSE(one.copiesToOptimizer(o));

    const DensityResult two = analyzeDensity(engine, cp("окна дома"), o);
    EXPECT_TRUE(two.copiesToOptimizer(o));
    o.copyToOptimizer = false;
    EXPECT_FALSE(two.copiesToOptimizer(o));
    EXPECT_EQ(two.optimizerKeywords(), (std::vector<std::string>{cp("окна"), cp("дома"), ""}));

    EXPECT_EQ(analyzeDensity(engine, "", o).statusText(), cp("Готово. Найдено слов: 0"));
}

TEST(Density, WritesTheFullPrecision) {
    EXPECT_EQ(densityText(1, 7), "14,2857142857143%");
    EXPECT_EQ(densityText(1, 8), "12,5%");
    EXPECT_EQ(densityText(5, 5), "100%");
}
