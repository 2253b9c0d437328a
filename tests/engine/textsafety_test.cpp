#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::runShell;
using quorvel::test::ShellRun;
using quorvel::test::TempDir;

namespace {

// A data folder with a small base (its lines given in UTF-8) and a way to
// run quorvel-cli on it.
class Cli {
  public:
    explicit Cli(const std::string& baseLines) { dir_.writeCp1251("baza/ru5.txt", baseLines); }

    // "quorvel-cli --data DIR --seed 1 ARGS < input", standard error dropped.
    ShellRun run(const std::string& args, const std::string& input = "") const {
        dir_.writeBytes("input.bin", input);
        return runShell(cli() + "--seed 1 " + args + " < '" + dir_.file("input.bin") +
                        "' 2>/dev/null");
    }
    // The page of text (global options, then page's own), then assemble on
    // that page.
    ShellRun roundTrip(const std::string& global, const std::string& pageArgs,
                       const std::string& text) const {
        dir_.writeBytes("input.bin", text);
        return runShell(cli() + "--seed 1 " + global + " page " + pageArgs + " < '" +
                        dir_.file("input.bin") + "' > '" + dir_.file("page.html") + "' && " +
                        cli() + "assemble '" + dir_.file("page.html") + "' 2>/dev/null");
    }
    const TempDir& dir() const { return dir_; }

  private:
    std::string cli() const { return std::string(QUORVEL_CLI) + " --data '" + dir_.path() + "' "; }
    TempDir dir_;
};

// Base entries that look like the page's own marks.
const char* const kMarkerBase = "m1|q\r\nk|z\r\ne|y\r\nm|w\r\nдом|здание\r\n";

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

// An untouched page gives back the text it was made of, in either page
// encoding: markup, references, quotes, line breaks inside protected markup,
// nested protected pieces, look-alikes of the page's own marks, characters
// the code page lacks, control characters and empty lines.
TEST(TextRoundTrip, PageThenAssembleGivesTheTextBack) {
    const Cli cli(kMarkerBase);
    struct Case {
        std::string text;
        const char* protect;
    };
    const Case cases[] = {
        {"Он сказал \"дом\" &amp; <b>дом</b> и 'кот' &lt;", "off"},
        {"Он сказал \"дом\" &amp; <b>дом</b> и 'кот'", "list"},
        {"a </i> b </div> c", "list"},
        {"x <b>one\r\ntwo</b> y <i>\"q\"\r\n</i>", "list"},
        {"<b>Дом</b> и <B>дом</B> и <b>ДОМ</b>", "list"},
        {"<a href=\"x\">дом</a> [url]дом[/url] m1", "own"},
        {"текст [m1] и [m2] дом [m1]", "off"},
        {"текст [m1] и <b>[m1]</b>", "list"},
        {"café naïve 中文 ไทย 😀 नमस्ते дом", "off"},
        {"<b>中文</b> ไทย", "list"},
        {"первая\r\n\r\nтретья\r\n\r\n\r\nшестая", "off"},
        {std::string("a\x01b дом c\x1F") + '\0' + "d", "off"},
    };
    for (const Case& c : cases) {
        for (const char* encoding : {"", "--cp1251"}) {
            const ShellRun run = cli.roundTrip(std::string(encoding) + " --set ruch=1",
                                               std::string("--protect ") + c.protect, c.text);
            EXPECT_EQ(run.status, 0) << c.text << " " << encoding;
            EXPECT_EQ(run.out, c.text + "\n") << c.protect << " " << encoding;
        }
    }
}

// With a random choice on every list, the base's "k", "m1" and "e" entries
// find no word in the page's own marks: a text without those words comes
// back exactly.
TEST(TextRoundTrip, BaseEntriesNeverTakeThePageMarks) {
    const Cli cli("m1|q\r\nk|z\r\ne|y\r\nm|w\r\n");
    for (const char* text : {"\"a\" <b>x</b>\r\nb", "<i>\"q\"</i> и <b>b</b> <div>c</div>"}) {
        const ShellRun run = cli.roundTrip("", "--protect list", text);
        EXPECT_EQ(run.out, std::string(text) + "\n");
    }
}

// Pages cut short or holding lists no run makes read what they hold, fast
// and in little memory; control characters in field values read back.
TEST(AssembleHostilePage, ReadsWhatThePageHolds) {
    const Cli cli("");
    struct Case {
        std::string page;
        std::string text;
    };
    const Case cases[] = {
        {"<form><SELECT><option", ""},
        {"<form><select><option value=\"a\">a</option><option", "a"},
        {"<form><select name=\"2\"><option>a<option selected>b", "b"},
        {"<form><input name=\"0\" value=\"x\"><select name=\"-1\"><option selected value=\"a\">",
         "xa"},
        {"<form><select name=\"18446744073709551615\"><option value=\"b\"></select>", "b"},
        {"<form><select name=\"99999999999\"><option value=\"c\"><option value=\"d\"></select>",
         "c"},
        {"<form><input name=\"0\" value=\"x&#1;y&#0;z&#20013;&#xFFFFFFFF;&#;\">",
         std::string("x\x01y") + '\0' + "z中&#xFFFFFFFF;&#;"},
        {"<form><input name=\"0\" value=\"unterminated", ""},
    };
    for (const Case& c : cases) {
        cli.dir().writeBytes("hostile.html", c.page);
        const ShellRun run =
            runShell("timeout 20 " + std::string(QUORVEL_CLI) + " --data '" + cli.dir().path() +
                     "' assemble '" + cli.dir().file("hostile.html") + "'");
        EXPECT_EQ(run.status, 0) << c.page;
        EXPECT_EQ(run.out, c.text + "\n") << c.page;
    }
    // A NUL in the text goes into the page as a reference, never raw.
    const ShellRun page = cli.run("page", std::string("a") + '\0' + "b");
    EXPECT_EQ(page.out.find('\0'), std::string::npos);
    EXPECT_NE(page.out.find("a&#0;b"), std::string::npos);
}

// Every text output keeps the characters Windows-1251 lacks, and keeps
// empty lines empty.
TEST(TextOutputs, KeepForeignCharactersAndEmptyLines) {
    const Cli cli("дом|здание\r\n");
    struct Case {
        const char* args;
        std::string input;
        std::string output;
    };
    const Case cases[] = {
        // A line keeps the blank the engine appends after a replaced word.
        {"spin", "дом café\r\n\r\n中文 дом\r\n", "здание café \n\n中文 здание \n"},
        {"spin", "\n\nдом\n", "\n\nздание \n"},
        {"template --set 'simv1={' --set 'simv2=|' --set 'simv3=}'", "дом naïve 😀",
         "{здание|дом} naïve 😀 \n"},
        {"template --protect list --set 'simv1={' --set 'simv2=|' --set 'simv3=}'",
         "a </i> b </div> c дом", "a </i> b </div> c {здание|дом} \n"},
        // Long enough to be written in many pieces as it is built.
        {"template --set 'simv1={' --set 'simv2=|' --set 'simv3=}'", repeated("дом naïve 😀 ", 300),
         repeated("{здание|дом} naïve 😀 ", 300) + " \n"},
        {"tokens", "a中b", "a\n中\nb\n \nwords=2 nonblank=3 tokens=4\n"},
        {"density --words 1", "дом ไทย дом", "дом\t2\t100%\n"},
    };
    for (const Case& c : cases) {
        const ShellRun run = cli.run(c.args, c.input);
        EXPECT_EQ(run.status, 0) << c.args;
        EXPECT_EQ(run.out, c.output) << c.args;
    }
    // Batch, output beside the input: same rules, the file in its own encoding.
    cli.dir().writeBytes("in.txt", "дом café\r\n\r\n中 дом\r\n");
    const ShellRun batch = cli.run("batch --same-folder '" + cli.dir().file("in.txt") + "'");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(cli.dir().readBytes("in_0.txt"), "здание café \r\n\r\n中 здание \r\n");
    // Windows-1251 output cannot hold them: said, not silent.
    EXPECT_EQ(cli.run("--cp1251 spin", "дом 中").status, 1);
}

// Standard output that cannot be written is a failure for every command.
TEST(CliConventions, FailedStandardOutputIsExitCodeOne) {
    const Cli cli("дом|здание\r\n");
    for (const char* args :
         {"page", "template", "spin", "tokens", "density", "mode А1", "pair дом здание",
          "base stats", "base search дом", "--help", "--version", "page --help"}) {
        const ShellRun run = cli.run(std::string(args) + " > /dev/full", "дом дом дом");
        EXPECT_EQ(run.status, 1) << args;
    }
    cli.dir().writeBytes("page.html", "<form><input name=\"0\" value=\"x\"></form>");
    EXPECT_EQ(cli.run("assemble - > /dev/full", cli.dir().readBytes("page.html")).status, 1);
}

// Loose numbers and wrong use are usage errors (exit code 2); --version and
// every command's --help work; "-" reads standard input.
TEST(CliConventions, UsageErrorsHelpVersionAndStandardInput) {
    const Cli cli("дом|здание\r\n");
    for (const char* args :
         {"tokens --target 1abc", "tokens --target ' 1'", "--seed -1 tokens",
          "--seed 18446744073709551616 tokens", "--seed '' tokens", "density --min ' 4'",
          "density --min 4x", "density --words +2", "assemble", "nosuchcommand"})
        EXPECT_EQ(cli.run(args).status, 2) << args;

    EXPECT_EQ(cli.run("--version").out.rfind("quorvel-cli ", 0), 0u);
    for (const char* command : {"tokens", "base", "batch", "density", "phrases", "page", "template",
                                "spin", "mode", "pair", "assemble"}) {
        const ShellRun help = cli.run(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("  ") + command, 0), 0u) << command;
    }

    const ShellRun assembled =
        cli.run("assemble -", "<form><input name=\"0\" value=\"from standard input\"></form>");
    EXPECT_EQ(assembled.out, "from standard input\n");
    const ShellRun converted = cli.run("base convert -", quorvel::test::cp("кот|котик\r\n"));
    EXPECT_EQ(converted.status, 0);
    EXPECT_NE(cli.dir().readBytes("baza/ru5.txt").find(quorvel::test::cp("кот|котик")),
              std::string::npos);
}

TEST(CliConventions, AMissingDataFolderIsNotedOnStandardError) {
    const TempDir dir;
    const std::string missing = dir.file("typo");
    const ShellRun run =
        runShell(std::string(QUORVEL_CLI) + " --data '" + missing + "' base stats 2>&1 >/dev/null");
    EXPECT_NE(run.out.find("does not exist"), std::string::npos);
    const ShellRun again =
        runShell(std::string(QUORVEL_CLI) + " --data '" + missing + "' base stats 2>&1 >/dev/null");
    EXPECT_EQ(again.out, "");
}
