// Compares our templates with the cnc-spintax library from npm, run by
// Node.js: templates made from Russian prose (Debian's fortunes-ru), by the
// template command and by random nesting, must parse in the library, have
// the library's count wherever that fits a double exactly, and, when small,
// the same variants.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/spintax/spintemplate.h"
#include "engine/spintax/templatemarks.h"
#include "engine/spintax/variants.h"
#include "engine/template/templatecommand.h"
#include "engine/text/linebreaks.h"
#include "tests/engine/support/enginekit.h"
#include "tests/support/shellrun.h"

using namespace quorvel;
using quorvel::test::editOptions;
using quorvel::test::EngineKit;
using quorvel::test::TempDir;

namespace {

namespace fs = std::filesystem;

const char* const kFortunes = "/usr/share/games/fortunes/ru";
constexpr uint64_t kExactInDouble = uint64_t{1} << 53;

// Every fortune of the package, in file order (UTF-8).
std::vector<std::string> fortunes() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kFortunes))
        if (entry.is_regular_file() && !entry.path().has_extension())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line, current;
        while (std::getline(in, line)) {
            if (line == "%") {
                if (!current.empty())
                    out.push_back(current);
                current.clear();
            } else {
                current += line + "\n";
            }
        }
    }
    return out;
}

// The texts to make templates of: every fortune holding a template
// character or a backslash, and every 50th of the others.
std::vector<std::string> sample(const std::vector<std::string>& all) {
    std::vector<std::string> picked;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].find_first_of("{|}\\") != std::string::npos || i % 50 == 0)
            picked.push_back(cp1251::fromUtf8(all[i]));
    return picked;
}

// A base pairing the texts' frequent longer words with one another, plus
// sides holding template characters.
std::vector<std::string> frequentWordBase(const std::vector<std::string>& texts) {
    std::map<std::string, int> counts;
    for (const std::string& text : texts) {
        std::string word;
        for (char c : text + " ") {
            if (cp1251::isWordChar(static_cast<unsigned char>(c))) {
                word += static_cast<char>(cp1251::toLower(static_cast<unsigned char>(c)));
            } else {
                if (word.size() >= 4)
                    ++counts[word];
                word.clear();
            }
        }
    }
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [w, n] : counts)
        byCount.emplace_back(-n, w);
    std::sort(byCount.begin(), byCount.end());
    const size_t n = std::min<size_t>(byCount.size(), 80);
    std::vector<std::string> lines;
    for (size_t i = 0; i < n; ++i) {
        const std::string w = cp1251::toUtf8(byCount[i].second);
        lines.push_back(w + "|" + cp1251::toUtf8(byCount[(i + 1) % n].second));
        lines.push_back(w + "|" + cp1251::toUtf8(byCount[(i + 7) % n].second));
    }
    lines.push_back(cp1251::toUtf8(byCount[0].second) + "|альфа|бета");
    lines.push_back(cp1251::toUtf8(byCount[1].second) + "|{скобки}");
    lines.push_back(cp1251::toUtf8(byCount[2].second) + "|косая\\черта");
    return lines;
}

// Random nesting over the blank-separated pieces of a text, every piece
// escaped: groups open, split and close between pieces, up to five deep.
std::string nestedTemplate(const std::string& text, Random& random) {
    const TemplateChars marks;
    std::istringstream in(text);
    std::string piece, out;
    int depth = 0;
    while (in >> piece) {
        const int roll = random.below(10);
        if (roll == 0 && depth < 5) {
            out += "{";
            ++depth;
        } else if (roll == 1 && depth > 0) {
            out += "|";
        } else if (roll == 2 && depth > 0) {
            out += "}";
            --depth;
        }
        out += escapeTemplateText(piece, marks) + " ";
    }
    return out + std::string(static_cast<size_t>(depth), '}');
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

} // namespace

TEST(SpintaxLibraryAgreement, TemplatesOfRussianProse) {
    const std::string modules = NPM_MODULES_DIR;
    ASSERT_TRUE(fs::exists(modules + "/cnc-spintax/package.json"))
        << "cnc-spintax is not installed in " << modules
        << ": run scripts/install-npm-tools.sh on the build folder";
    ASSERT_TRUE(fs::is_directory(kFortunes)) << "fortunes-ru is not installed";

    const std::vector<std::string> texts = sample(fortunes());
    ASSERT_GE(texts.size(), 100u);
    EngineKit kit(frequentWordBase(texts));
    editOptions(kit.engine)->swap = false;
    Random random(17);

    // Our side: the templates, their counts and, when few, their variants.
    struct Made {
        std::string name, text;
        SpinTemplate spin;
    };
    TempDir dir;
    std::vector<Made> made;
    size_t withGroups = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string source = withCrLf(texts[i]);
        const TemplateRunResult r = kit.engine.templateCommand(source);
        withGroups += r.text.find('{') != std::string::npos;
        // The last alternatives give the text back, as the tokenizer reads it
        // (ё as е, one blank appended after a last line break).
        {
            std::vector<TemplateError> errors;
            const SpinTemplate t = SpinTemplate::parse(r.text, TemplateChars{}, errors);
            ASSERT_TRUE(errors.empty()) << texts[i];
            BigCount last = t.count();
            last -= BigCount(1);
            std::string expected = source;
            for (char& c : expected) {
                if (c == '\xB8')
                    c = '\xE5';
                else if (c == '\xA8')
                    c = '\xC5';
            }
            const std::string got = variantAt(t, last);
            EXPECT_TRUE(got == expected || got == expected + " ") << cp1251::toUtf8(r.text);
        }
        made.push_back({"c" + std::to_string(i), r.text, {}});
        made.push_back({"n" + std::to_string(i), nestedTemplate(texts[i], random), {}});
    }
    EXPECT_GE(withGroups, texts.size() / 2);

    for (Made& m : made) {
        std::vector<TemplateError> errors;
        m.spin = SpinTemplate::parse(m.text, TemplateChars{}, errors);
        ASSERT_TRUE(errors.empty()) << cp1251::toUtf8(m.text);
        std::ofstream(dir.file(m.name + ".tpl"), std::ios::binary) << cp1251::toUtf8(m.text);
    }

    const test::ShellRun node =
        test::runShell("node '" + std::string(TEST_DATA_DIR) + "/spintax/library-results.js' '" +
                       modules + "' '" + dir.path() + "' 2>&1");
    ASSERT_EQ(node.status, 0) << node.out;

    size_t countsCompared = 0, variantsCompared = 0;
    for (const Made& m : made) {
        const std::string lib = dir.readBytes(m.name + ".tpl.lib");
        const size_t firstBreak = lib.find('\n');
        ASSERT_EQ(lib.substr(0, firstBreak), "ok") << lib << "\n" << cp1251::toUtf8(m.text);
        const size_t secondBreak = lib.find('\n', firstBreak + 1);
        const std::string libCount = lib.substr(firstBreak + 1, secondBreak - firstBreak - 1);
        const auto ours = m.spin.count().toU64();
        if (!ours || *ours >= kExactInDouble)
            continue;
        EXPECT_EQ(libCount, std::to_string(*ours)) << cp1251::toUtf8(m.text);
        ++countsCompared;
        if (*ours > 64)
            continue;
        std::vector<std::string> theirs = split(lib.substr(secondBreak + 1), '\x1e');
        std::vector<std::string> mine;
        for (uint64_t k = 0; k < *ours; ++k)
            mine.push_back(cp1251::toUtf8(variantAt(m.spin, BigCount(k))));
        std::sort(theirs.begin(), theirs.end());
        std::sort(mine.begin(), mine.end());
        EXPECT_EQ(mine, theirs) << cp1251::toUtf8(m.text);
        ++variantsCompared;
    }
    EXPECT_GE(countsCompared, made.size() * 3 / 4);
    EXPECT_GE(variantsCompared, 20u);
}
