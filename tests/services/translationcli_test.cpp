/*
 * Runs the command-line program's translate command through a shell against a local FixtureServer.
 * Each run pipes the input to stdin and captures stdout, stderr and the exit status. Status 0
 * means the translation or the per-file lines on stdout, and status 1 means a failure with nothing
 * on stdout. Status 2 means bad arguments. A second test runs the apertium service, which needs no
 * server.
 */
#include <gtest/gtest.h>

#include "tests/support/echotranslator.h"
#include "tests/support/qtapp.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::TempDir;

namespace {

// status starts at -1 so a run whose status was never set cannot pass as 0 or 1.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// quorvel-cli translate with the arguments (single-quoted), input piped in.
CliRun translate(const TempDir& dir, const std::string& input, const std::string& args) {
    // The data folder and the stderr file come from the temporary folder, so runs do not share
    // settings with the user's own. stderr goes to a file and is read back after the run.
    const std::string command = "printf '%s' '" + input + "' | " + QUORVEL_CLI + " --data '" +
                                dir.file("data") + "' translate " + args + " 2>'" +
                                dir.file("err") + "'";
    const test::ShellRun r = test::runShell(command);
    return {r.status, r.out, dir.readBytes("err")};
}

TEST(TranslateCommand, PrintsTheTranslationOrFailsWithNothingOnStdout) {
    test::ensureQtApplication();
    TempDir dir;
    test::FixtureServer server;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    server.setHandler(test::upperCaseTranslation);
    const std::string host = " --host " + server.url(QString()).toString().toStdString();

    // Tags survive the round trip and the output ends with one newline.
    CliRun r = translate(dir, "<b>Привет</b> мир", "--from ru --to en" + host);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "<b>ПРИВЕТ</b> МИР\n");
    ASSERT_EQ(server.requests().size(), 1);
    // The --from code reaches the service as the "sl" form field.
    EXPECT_EQ(test::formField(server.requests()[0].body, "sl"), QStringLiteral("ru"));

    server.reply("/translate_a/t", FixtureReply::error(503, "Service Unavailable"));
    r = translate(dir, "Привет", "--from ru --to en" + host);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The HTTP status code appears in the error on stderr.
    EXPECT_NE(r.err.find("ответил ошибкой 503"), std::string::npos) << r.err;

    // The host and the time-out are settings too.
    server.reply("/translate_a/t", FixtureReply::text("[[[\"x$$$\",\"s\"]]]").slow(4000));
    // Here --set gives the host and the time-out as settings instead of --host. taimaut=1 against
    // a reply delayed 4,000 ms must fail with a one-second message.
    r = translate(dir, "Привет",
                  "--from ru --to en --set perevodhost=" +
                      server.url(QString()).toString().toStdString() + " --set taimaut=1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("не ответил за 1 с"), std::string::npos) << r.err;

    // Files: each into its output; the first failure stops the run.
    server.reply("/translate_a/t", FixtureReply::text("[[[\"готово$$$\",\"s\"]]]"));
    // Windows-1251 input comes out in Windows-1251 and UTF-8 input in UTF-8, both with CRLF.
    dir.writeCp1251("a.txt", "один");
    dir.writeBytes("b.txt", "два\n");
    r = translate(dir, "",
                  "--from ru --to en " + host + " --out " + dir.file("out") + " " +
                      dir.file("a.txt") + " " + dir.file("b.txt"));
    EXPECT_EQ(r.status, 0) << r.err;
    // One stdout line per translated file, in argument order.
    EXPECT_EQ(r.out, dir.file("a.txt") + " переведено\n" + dir.file("b.txt") + " переведено\n");
    EXPECT_EQ(dir.readBytes("out/a.txt"), test::cp("готово\r\n"));
    EXPECT_EQ(dir.readBytes("out/b.txt"), "готово\r\n");
    server.reply("/translate_a/t", FixtureReply::close());
    // The server drops the connection, so --replace must fail with status 1 and leave b.txt as it
    // was.
    r = translate(dir, "", "--from ru --to en " + host + " --replace " + dir.file("b.txt"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.readBytes("b.txt"), "два\n");

    // Exit status 2 for a missing --to, for --out together with --replace, and for an unknown
    // language code.
    EXPECT_EQ(translate(dir, "x", "--from ru").status, 2);
    EXPECT_EQ(translate(dir, "x", "--from ru --to en --out d --replace f").status, 2);
    EXPECT_EQ(translate(dir, "x", "--from xx --to ru").status, 2);
}

TEST(TranslateCommand, RunsApertiumWithoutNetwork) {
    TempDir dir;
    // A substring is matched, since the whole apertium output may vary.
    CliRun r = translate(dir, "Это красивый дом.", "--from ru --to be --service apertium");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("прыгожы дом."), std::string::npos) << r.out;

    // The ru to uk pair through apertium is expected to fail with status 1, an empty stdout and an
    // empty-text error.
    r = translate(dir, "Это дом.", "--from ru --to uk --service apertium");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("пустой текст"), std::string::npos) << r.err;
}

} // namespace
