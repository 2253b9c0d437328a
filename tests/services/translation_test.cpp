/*
 * Checks the translation pipeline one step at a time and then end to end against a local fixture
 * server. The steps are URL encoding of the form body, swapping tags and dollar runs for numbered
 * place-holders, tidying tags in the reply, cutting long text into pieces, reading the JSON reply
 * up to the "$$$" end marker, and the language lists. The WebTranslation fixture starts a
 * FixtureServer whose default handler upper-cases the sent text. It drives TextTranslation or
 * BatchTranslation through a WebTranslator pointed at that server and spins the event loop until a
 * finish or failure signal arrives.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/cp1251.h"
#include "services/translation/batchtranslation.h"
#include "services/translation/languages.h"
#include "services/translation/piececutter.h"
#include "services/translation/tagplaceholders.h"
#include "services/translation/texttranslation.h"
#include "services/translation/webprotocol.h"
#include "services/translation/webtranslator.h"
#include "tests/support/echotranslator.h"
#include "tests/support/qtapp.h"
#include "tests/support/tempdir.h"
#include "web/net/httpclient.h"

using namespace quorvel;
using quorvel::test::FixtureReply;
using quorvel::test::FixtureServer;
using quorvel::test::TempDir;

namespace {

// Shorthand for building a QString from a UTF-8 literal, so the Cyrillic cases read as written.
QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Space becomes "+", and letters, digits, "." and "_" pass unchanged. Every other byte, "-", "~"
// and "*" included, becomes "%" plus two upper-case hex digits, and UTF-8 multi-byte characters
// are encoded byte by byte.
TEST(TranslationText, UrlEncodingKeepsOnlyLettersDigitsDotAndUnderscore) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"a b.c-d", "a+b.c%2Dd"},
        {"A_z9~*&=%+", "A_z9%7E%2A%26%3D%25%2B"},
        {QString::fromUtf8("Я ё").toUtf8(), "%D0%AF+%D1%91"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(webprotocol::urlEncode(in), out) << in.toStdString();
    // requestBody adds no marker of its own, so the caller's text already ends in "$$$", which is
    // encoded like any other text. The target code "zh-CN" shows that the language fields are
    // encoded too.
    EXPECT_EQ(webprotocol::requestBody(q("a b$$$"), q("auto"), q("zh-CN")),
              "client=t&ie=UTF-8&oe=UTF-8&text=a+b%24%24%24&sl=auto&tl=zh%2DCN");
}

// Each case runs takeOut and then putBack on the unchanged result, so this checks only the
// numbering and the return trip, not translation.
TEST(TranslationText, TagsBecomeNumberedPlaceholdersAndComeBack) {
    struct Case {
        const char* text;
        const char* sent;
        const char* back; // from the unchanged place-holder text
    };
    // New numbers start above the highest "{n}" already in the text ("{1}" present gives 2, "{7}"
    // gives 8). Tags are numbered before dollar runs, so in the fourth case <b> gets 2, </b> 3,
    // "$$$" 4 and "$ $ $" 5.
    const Case cases[] = {
        {"<b>Привет</b> мир", "{1}Привет{2} мир", "<b>Привет</b> мир"},
        // Repeats in any case share a number and return as found first.
        {"<B>a</B><b>b</b>", "{1}a{2}{1}b{2}", "<B>a</B><B>b</B>"},
        // From a "<" without ">" on, the text stays as it is.
        {"<i>a</i> x < y", "{1}a{2} x < y", "<i>a</i> x < y"},
        // The user's own "{1}" and dollar runs are no place-holders or markers.
        {"{1} <b>$$$</b> $ $ $", "{1} {2}{4}{3} {5}", "{1} <b>$$$</b> $ $ $"},
        {"цена {1}$$$ и {7}", "цена {1}{8} и {7}", "цена {1}$$$ и {7}"},
        // A tag that holds a place-holder's text is not expanded again.
        {"<a title=\"{2}\">x</a>", "{3}x{4}", "<a title=\"{2}\">x</a>"},
    };
    // A fresh TagPlaceholders per case, because numbering and the remembered first spellings live
    // in the object between takeOut and putBack.
    for (const Case& c : cases) {
        TagPlaceholders tags;
        const QString sent = tags.takeOut(q(c.text));
        EXPECT_EQ(sent, q(c.sent)) << c.text;
        EXPECT_EQ(tags.putBack(sent), q(c.back)) << c.text;
    }
}

TEST(TranslationText, ReturnedTagsAreTidiedButOrdinaryTextIsNot) {
    // Only the blank right after "<" or "</" goes inside a complete tag, so "</ b >" keeps its
    // blank before ">". The trailing "a < b | c" has no closing ">" and stays untouched.
    EXPECT_EQ(tidyReturnedTags(q("< b>x</ b > a < b | c, x | y")), q("<b>x</b > a < b | c, x | y"));
    // Inside a tag, " | " closes up to "|" and "/ >" to "/>", even within a quoted attribute
    // value.
    EXPECT_EQ(tidyReturnedTags(q("<a href=\"x | y\"/ >")), q("<a href=\"x|y\"/>"));
}

// Each case gives the expected piece lengths, and joining the pieces must rebuild the text
// exactly, so no character is dropped or added at a cut.
TEST(TranslationText, LongTextsAreCutForwardAtSentenceEndsBlanksOrHard) {
    // A run of exactly kPieceLimit letters; the first case shows that this length still goes as
    // one piece.
    const QString a(kPieceLimit, QLatin1Char('a'));
    struct Case {
        QString text;
        QList<qsizetype> sizes;
    };
    // 16,990 letters plus ". " give a 16,992-character sentence, the last ". " before the limit in
    // the third case.
    const QString sentence = QString(16990, QLatin1Char('b')) + q(". ");
    // The second and third cases show that a piece may run past the limit to take in a ". " that
    // ends there. 16,999 letters plus ". " (17,001 characters) stay whole, while 16,999 plus ". x"
    // split 17,001 and 1.
    const Case cases[] = {
        {a, {kPieceLimit}},
        // 17,001 characters with ". " at character 17,000: two pieces.
        {QString(16999, QLatin1Char('a')) + q(". "), {17001}},
        {QString(16999, QLatin1Char('a')) + q(". x"), {17001, 1}},
        // No ". " after the limit: the last one before it, else a blank.
        {sentence + QString(9000, QLatin1Char('c')), {16992, 9000}},
        {QString(100, QLatin1Char('d')) + q(" ") + a, {101, kPieceLimit}},
        // No blank at all: hard at the limit.
        {a + a + q("e"), {kPieceLimit, kPieceLimit, 1}},
    };
    for (const Case& c : cases) {
        const QStringList pieces = cutIntoPieces(c.text);
        QList<qsizetype> sizes;
        for (const QString& p : pieces)
            sizes << p.size();
        EXPECT_EQ(sizes, c.sizes);
        // Joining the pieces must give back the whole text.
        EXPECT_EQ(pieces.join(QString()), c.text);
    }
}

// The first case shows the reply shape: an array of sentence entries whose first element is the
// translation. Those first elements are joined and read up to the first "$$$", so anything after
// the marker, even in the same string, is dropped.
TEST(TranslationText, RepliesAreReadAsJsonUpToTheMarker) {
    struct Case {
        QByteArray body;
        const char* text;
        bool ok;
    };
    // A bare JSON string and a flat array are read too. JSON escapes are decoded before the marker
    // search. A spaced "$ $ $" also counts as the marker, which is why "cut $ $ $ here" stops at
    // "cut ".
    const Case cases[] = {
        {R"([[["Hello. ","Привет. "],["World$$$","Мир$$$"]],null,"ru"])", "Hello. World", true},
        {R"("Plain$$$ tail")", "Plain", true},
        {R"(["Only$$$"])", "Only", true},
        {R"([[["\u003cb\u003e A & B \"q\" \\ x\r\ny$$$","s"]]])", "<b> A & B \"q\" \\ x\r\ny",
         true},
        {R"([[["cut $ $ $ here $$$","s"]]])", "cut ", true},
        {R"([[["no marker","s"]]])", "Ответ сервиса перевода оборван", false},
        {"", "пустой ответ", false},
        {"<html>502 Bad Gateway</html>", "не удалось разобрать", false},
        {R"({"error": "quota"})", "нет перевода", false},
    };
    // The Russian phrases in the failure cases are matched as substrings of the error text, not as
    // the whole message.
    for (const Case& c : cases) {
        const webprotocol::Reading r = webprotocol::readReply(c.body);
        // Success means an empty error; text is checked only then, and for failures only the error
        // phrase is checked.
        EXPECT_EQ(r.error.isEmpty(), c.ok) << c.body.toStdString();
        if (c.ok)
            EXPECT_EQ(r.text, q(c.text));
        else
            EXPECT_TRUE(r.error.contains(q(c.text))) << r.error.toStdString();
    }
}

TEST(TranslationText, SwappingLanguagesExchangesTheItems) {
    using namespace languages;
    const int en = targetIndexOf(QStringLiteral("en"));
    // The source list has "auto" at index 0 ahead of the target list, so target index en maps to
    // source index en + 1. Swapping {en + 1, 0} therefore gives the language at target 0 as the
    // source and English as the target.
    const Choice swappedChoice = swapped({en + 1, 0});
    EXPECT_EQ(sourceItems()[swappedChoice.source], q("Русский [ru]"));
    EXPECT_EQ(targetItems()[swappedChoice.target], q("Английский [en]"));
    // With "auto" as the source, swapping keeps source 0 because "auto" has no place in the target
    // list.
    EXPECT_EQ(swapped({0, en}).source, 0); // "auto" stays
    // The target list length is fixed here, so adding or removing a language must update this
    // count.
    EXPECT_EQ(targetItems().size(), 57);
    EXPECT_EQ(codeOf(sourceItems()[0]), q("auto"));
    EXPECT_EQ(codeOf(q("Креольский (Гаити) [ht]")), q("ht"));
}

// The whole routine against a stand-in service on this machine.
class WebTranslation : public ::testing::Test {
  protected:
    // Each test gets its own server and client, so requests and canned replies from one test do
    // not reach the next.
    void SetUp() override {
        test::ensureQtApplication();
        // The server listens on a free local port picked at start; a failure to bind stops the
        // test with the socket error.
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        server.setHandler(test::upperCaseTranslation);
    }

    struct Outcome {
        QString text, error;
    };
    // Runs one TextTranslation to its end and returns the translated text or the error. The
    // default five-second time-out is lowered by the fault test so slow replies fail quickly.
    Outcome translate(const QString& text, int timeoutMs = 5000) {
        // The service is pointed at the server's base URL (empty path), and the request path is
        // added by WebTranslator.
        WebTranslator service(client, server.url(QString()).toString(), timeoutMs);
        TextTranslation translation(service);
        Outcome out;
        // Counts finished and failed signals together, so exactly one ending of either kind can be
        // required.
        int ends = 0;
        QObject::connect(&translation, &TextTranslation::finished, [&](const QString& t) {
            out.text = t;
            ++ends;
        });
        QObject::connect(&translation, &TextTranslation::failed, [&](const QString& e) {
            out.error = e;
            ++ends;
        });
        translation.start(text, QStringLiteral("ru"), QStringLiteral("en"));
        // spinUntil runs the event loop until a signal has arrived.
        EXPECT_TRUE(test::spinUntil([&] { return ends > 0; }));
        // One more round of events lets a late second finished or failed signal show up before the
        // count is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, 1);
        return out;
    }

    // The decoded "text" field of each request the server recorded, in arrival order, to see how
    // the input was cut.
    QStringList sentTexts() const {
        QStringList texts;
        for (const auto& r : server.requests())
            texts << test::formField(r.body, "text");
        return texts;
    }

    FixtureServer server;
    HttpClient client;
};

TEST_F(WebTranslation, TagsGoAsPlaceholdersAndComeBackInPlace) {
    const Outcome out = translate(q("<b>Привет</b> мир. <B>Дом</B> & сад < 5 日本"));
    EXPECT_EQ(out.error, QString());
    // Both "<b>" and "<B>" went as {1}, so both come back in the spelling met first. "&" and the
    // lone "<" stay as plain text that the handler upper-cases.
    EXPECT_EQ(out.text, q("<b>ПРИВЕТ</b> МИР. <b>ДОМ</b> & САД < 5 日本"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path(), "/translate_a/t");
    // The body is the place-holder text from takeOut with "$$$" appended, encoded by urlEncode;
    // the language fields come last.
    EXPECT_EQ(requests[0].body, "client=t&ie=UTF-8&oe=UTF-8&text=%7B1%7D%D0%9F%D1%80%D0%B8%D0%B2"
                                "%D0%B5%D1%82%7B2%7D+%D0%BC%D0%B8%D1%80.+%7B1%7D%D0%94%D0%BE%D0%"
                                "BC%7B2%7D+%26+%D1%81%D0%B0%D0%B4+%3C+5+%E6%97%A5%E6%9C%AC%24%24"
                                "%24&sl=ru&tl=en");
    // The translator sends no Cookie header.
    EXPECT_EQ(requests[0].header("Cookie"), "");
}

// The user's own "$$$", "$ $ $" and "{n}" travel as place-holders and come back literally, so none
// of them ends the reply early.
TEST_F(WebTranslation, UsersMarkersAndPlaceholdersSurvive) {
    const Outcome out = translate(q("да $$$ и {1}, <i>$ $ $</i> {2}"));
    // Only the letters outside the place-holders are upper-cased; the "$" runs and "{n}" come back
    // as written.
    EXPECT_EQ(out.text, q("ДА $$$ И {1}, <i>$ $ $</i> {2}"));
}

// 16,997 letters plus ". b" make 17,000 characters, sent as one request with the marker appended.
TEST_F(WebTranslation, LongTextsGoInPiecesAtTheLimit) {
    const QString exact = QString(16997, QLatin1Char('a')) + q(". b");
    EXPECT_EQ(translate(exact).text, exact.toUpper());
    // One request whose text is the whole input plus "$$$".
    EXPECT_EQ(sentTexts(), QStringList{exact + q("$$$")});

    server.clearRequests();
    const QString longer = QString(16999, QLatin1Char('a')) + q(". b");
    EXPECT_EQ(translate(longer).text, longer.toUpper());
    // 16,999 letters plus ". b" are cut after the ". " into 17,001 characters and "b", each sent
    // with its own marker. The reply texts are joined back in order.
    EXPECT_EQ(sentTexts(), (QStringList{longer.left(17001) + q("$$$"), q("b$$$")}));
}

// Whatever goes wrong, the routine fails with the reason and hands out no
// text at all.
TEST_F(WebTranslation, EveryFaultFailsWithItsReason) {
    // Each case pairs a canned reply with the phrase the error must contain.
    struct Case {
        FixtureReply reply;
        const char* reason;
    };
    const Case cases[] = {
        {FixtureReply::error(500, "Internal Server Error"), "ответил ошибкой 500"},
        {FixtureReply::text("[[[\"late$$$\",\"s\"]]]").slow(3000), "не ответил за 300 мс"},
        {FixtureReply::garbage(), "Нет ответа от 127.0.0.1"},
        {FixtureReply::close(), "закрыл соединение"},
        {FixtureReply::text(""), "пустой ответ"},
        {FixtureReply::text("[[[\"lost marker\",\"s\"]]]"), "метки конца"},
        {FixtureReply::text("<html>captcha</html>"), "не удалось разобрать"},
    };
    // The cases share one server, so each one replaces the canned reply of the one before.
    for (const Case& c : cases) {
        // A canned reply for the path takes precedence over the upper-case handler in
        // FixtureServer::answer.
        server.reply("/translate_a/t", c.reply);
        // Time-out 300 ms for every case.
        const Outcome out = translate(q("Текст."), 300);
        // A failure must leave the text empty, never a partial translation.
        EXPECT_EQ(out.text, QString());
        EXPECT_TRUE(out.error.contains(q(c.reason))) << c.reason << ": " << out.error.toStdString();
    }
}

// Two files through «Перевести»: each output written whole, the list lines
// marked; a failure leaves the file it met (and an input to be replaced)
// untouched.
TEST_F(WebTranslation, BatchTranslatesFilesAndNeverReplacesAnInputOnFailure) {
    // a.txt is Windows-1251 with CRLF lines and b.txt is UTF-8 with an LF line end. c.txt is
    // Windows-1251 with no line end.
    TempDir dir;
    dir.writeCp1251("in/a.txt", "первый файл\r\nвторая строка\r\n");
    dir.writeBytes("in/b.txt", "utf-8 файл\n");
    dir.writeCp1251("in/c.txt", "третий");
    // A translation with characters Windows-1251 lacks keeps them as UTF-8.
    server.setHandler([](const test::FixtureRequest& r) {
        // Only the request for c.txt gets a reply holding CJK characters; every other request is
        // upper-cased.
        if (test::formField(r.body, "text").contains(QStringLiteral("третий")))
            return FixtureReply::text(R"([[["третий 日本$$$","s"]]])");
        return test::upperCaseTranslation(r);
    });

    // Five-second time-out.
    WebTranslator service(client, server.url(QString()).toString(), 5000);
    BatchTranslation batch(service);
    QStringList done;
    QList<QPair<int, QString>> marked;
    QObject::connect(&batch, &BatchTranslation::finished, [&](const QString& e) { done << e; });
    QObject::connect(&batch, &BatchTranslation::lineChanged, [&](int i, const QString& line) {
        marked.append({i, line});
    });
    BatchTranslationOptions options;
    options.outputFolder = dir.file("out/");
    options.from = QStringLiteral("ru");
    options.to = QStringLiteral("be");
    const QString a = QString::fromStdString(dir.file("in/a.txt"));
    const QString b = QString::fromStdString(dir.file("in/b.txt"));
    const QString c = QString::fromStdString(dir.file("in/c.txt"));
    // The list holds a, b already carrying the done mark, b again, a path that does not exist and
    // c. The marked entry and the missing file are passed over without ending the batch.
    batch.start({a, b + BatchTranslation::doneMark(), b, q("/no/such/file"), c}, options);
    ASSERT_TRUE(test::spinUntil([&] { return !done.isEmpty(); }));
    // One finished signal with an empty error: the missing file does not count as a failure.
    EXPECT_EQ(done, QStringList{QString()});
    // Output keeps the input's encoding: a.txt was Windows-1251, so the expected bytes are
    // converted with test::cp.
    EXPECT_EQ(dir.readBytes("out/a.txt"), test::cp("ПЕРВЫЙ ФАЙЛ\r\nВТОРАЯ СТРОКА\r\n"));
    // UTF-8 input gives UTF-8 output, and the LF line end comes out as CRLF.
    EXPECT_EQ(dir.readBytes("out/b.txt"), "UTF-8 ФАЙЛ\r\n");
    // The characters Windows-1251 lacks make c.txt come out in UTF-8, and a CRLF is added though
    // the input had no line end.
    EXPECT_EQ(dir.readBytes("out/c.txt"), "третий 日本\r\n");
    // Only the three translated entries are marked, not the already marked one or the missing
    // file.
    ASSERT_EQ(marked.size(), 3);
    EXPECT_EQ(marked[0].second, a + q(" переведено"));
    // The second mark is for list index 2, the unmarked b entry.
    EXPECT_EQ(marked[1].first, 2);

    // «Заменять файлы»: a failing second file stays as it was.
    server.setHandler(test::upperCaseTranslation);
    // The canned 503 outranks the handler just set, so b fails.
    server.reply("/translate_a/t", FixtureReply::error(503, "Service Unavailable"));
    // In replace mode the translation goes over the input file itself.
    options.output = OutputChoice::ReplaceFiles;
    done.clear();
    batch.start({b}, options);
    ASSERT_TRUE(test::spinUntil([&] { return !done.isEmpty(); }));
    EXPECT_TRUE(done.value(0).contains(q("503"))) << done.value(0).toStdString();
    // The failed run left the input bytes exactly as they were.
    EXPECT_EQ(dir.readBytes("in/b.txt"), "utf-8 файл\n");
}

} // namespace
