/*
 * Tests for blog accounts and publishing: account scrambling, the account record and its file, the
 * command line's blog commands, the XML-RPC bodies and replies, and the HTTP publisher. Account
 * text is built as cp1251 bytes through cp, and file permissions are read back through fileMode
 * after each write. The publisher tests run a local FixtureServer whose endpoint URL replaces the
 * account's, record the publisher's reports with a PublisherRecorder, and inspect the request the
 * server received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "engine/text/cp1251.h"
#include "engine/util/random.h"
#include "tests/support/fixtureserver.h"
#include "tests/support/qtapp.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"
#include "tests/web/publisherrecorder.h"
#include "web/blog/accountlist.h"
#include "web/blog/accountscrambler.h"
#include "web/blog/blogpublisher.h"
#include "web/blog/blogrequests.h"
#include "web/blog/xmlrpc.h"
#include "web/net/httpclient.h"

using namespace quorvel;
using test::FixtureReply;
using test::FixtureServer;

namespace {

// Non-ASCII literals are converted so account fields reach the account code as cp1251 bytes, the
// form the password checks below compare against.
std::string cp(const char* utf8) {
    return cp1251::fromUtf8(utf8);
}

int fileMode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask keeps the permission bits, including setuid, setgid and sticky, and drops the
    // file-type bits; if stat fails, st stays zeroed and 0 is returned, which fails any 0600
    // check.
    return st.st_mode & 07777;
}

// Scrambling round trip: every byte value, the record of a real account,
// and the lengths the format promises.
TEST(AccountScrambler, RoundTripsEveryTextAndVariesFromCallToCall) {
    // A fixed seed makes every run scramble the same way, while each call still draws fresh values
    // from the advancing generator.
    Random random(17);
    std::string allBytes;
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);
    const std::string cases[] = {
        "",
        "ab",
        allBytes,
        cp("https://blog.ru/ https://blog.ru/xmlrpc.php admin пароль&<Ёж "),
    };
    for (const std::string& text : cases) {
        const std::string scrambled = accountscrambler::shifr(text, random);
        // Each input byte becomes a group of three table symbols, so "ab" gives 6 characters and
        // the 256-byte case gives 768.
        EXPECT_EQ(scrambled.size(), text.size() * 3);
        for (const char c : scrambled) {
            // at is a 0-based index, so at + 1 is the 1-based table position; positions 10..69
            // exclude the nine leading blanks and the last two symbols.
            const size_t at = accountscrambler::kTable.find(c);
            ASSERT_NE(at, std::string_view::npos);
            EXPECT_GE(at + 1, 10u); // positions 10..69 only
            EXPECT_LE(at + 1, 69u);
        }
        EXPECT_EQ(accountscrambler::deshifr0(scrambled), text);
    }
    // The generator has moved on between the two calls, so the same text scrambles differently.
    EXPECT_NE(accountscrambler::shifr("ab", random), accountscrambler::shifr("ab", random));
    EXPECT_EQ(accountscrambler::deshifr0(""), "");
    // An incomplete last group is dropped.
    const std::string ab = accountscrambler::shifr("ab", random);
    // Five characters hold one whole group of three and two leftover symbols; only the whole group
    // is decoded, giving "a".
    EXPECT_EQ(accountscrambler::deshifr0(ab.substr(0, 5)), "a");
}

TEST(AccountScrambler, TableHoldsNineBlanksAndEachLetterAndDigitOnce) {
    const std::string_view table = accountscrambler::kTable;
    // 71 is nine blanks plus 26 capitals, 26 small letters and 10 digits.
    ASSERT_EQ(table.size(), 71u);
    EXPECT_EQ(table.substr(0, 9), "         ");
    std::string rest(table.substr(9));
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

TEST(BlogAccountTest, RecordRoundTripAndSiteAddresses) {
    const BlogAccount account{"https://blog.ru/", "https://blog.ru/xmlrpc.php", "admin",
                              cp("п&<ароль")};
    // The record is the four fields, each followed by one space, so a field containing a space
    // could not be split back out.
    EXPECT_EQ(account.record(),
              account.site + " " + account.endpoint + " admin " + account.password + " ");
    const auto back = BlogAccount::fromRecord(account.record());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->password, account.password);
    EXPECT_EQ(back->endpoint, account.endpoint);

    const std::pair<const char*, const char*> addresses[] = {
        {"blog.ru", "https://blog.ru/"},
        {"  http://blog.ru ", "http://blog.ru/"},
        {"HTTPS://blog.ru/sub/", "HTTPS://blog.ru/sub/"},
        {"ftp://blog.ru", ""},
        {"http://", ""},
        {"blog .ru", ""},
        {"", ""},
    };
    for (const auto& [typed, kept] : addresses)
        EXPECT_EQ(normalizedSiteAddress(typed), kept) << typed;
}

TEST(BlogAccountTest, FaultsNameWhatTheRecordCannotHold) {
    BlogAccount account{"https://blog.ru/", "https://blog.ru/xmlrpc.php", "admin", "pass word"};
    // find rather than EQ, because the message about a blank is longer than this fragment.
    EXPECT_NE(accountFault(account).find("Пароль с пробелом"), std::string::npos);
    account.password = "";
    // An empty password is reported even though the login is present.
    EXPECT_EQ(accountFault(account), "НЕ указан логин и/или пароль");
    account.password = cp("п&<ароль");
    EXPECT_EQ(accountFault(account), "");
}

// The file: owner-only after every write, whole-site matching, replace in
// place, delete reports whether anything went.
TEST(AccountListTest, KeepsAccountsOwnerOnlyAndMatchesWholeSites) {
    test::TempDir dir;
    Random random(5);
    const std::string path = dir.file("list.txt");
    AccountList list(path);
    // Loading a file that does not exist yet is not a failure and leaves the list empty.
    ASSERT_FALSE(list.load().failed());
    EXPECT_TRUE(list.accounts().empty());

    AccountList::Saved saved;
    const BlogAccount blog{"https://blog.ru/", "https://blog.ru/xmlrpc.php", "a", "1"};
    const BlogAccount myBlog{"https://myblog.ru/", "https://myblog.ru/xmlrpc.php", "b", "2"};
    const BlogAccount sub{"https://blog.ru/sub/", "https://blog.ru/sub/xmlrpc.php", "c", "3"};
    for (const BlogAccount& account : {myBlog, blog, sub}) {
        ASSERT_FALSE(list.save(account, random, saved).failed());
        EXPECT_EQ(saved, AccountList::Saved::Added);
        // Every save rewrites the file, and each rewrite must leave it readable by the owner only.
        EXPECT_EQ(fileMode(path), 0600);
    }
    BlogAccount changed = blog;
    changed.password = cp("новый&<");
    ASSERT_FALSE(list.save(changed, random, saved).failed());
    EXPECT_EQ(saved, AccountList::Saved::Replaced);

    // A file made readable by others is narrowed again on the next write.
    ::chmod(path.c_str(), 0644);
    bool removed = false;
    ASSERT_FALSE(list.remove("HTTPS://BLOG.RU/", random, removed).failed());
    EXPECT_TRUE(removed);
    EXPECT_EQ(fileMode(path), 0600);
    // Removing something absent is not a failure; only removed reports that nothing went.
    ASSERT_FALSE(list.remove("https://blog.ru/", random, removed).failed());
    EXPECT_FALSE(removed);

    AccountList again(path);
    ASSERT_FALSE(again.load().failed());
    // The remaining entries keep the order they were added in, myBlog then sub.
    ASSERT_EQ(again.accounts().size(), 2u);
    EXPECT_EQ(again.accounts()[0].site, myBlog.site);
    EXPECT_EQ(again.accounts()[1].site, sub.site);
    EXPECT_EQ(again.find("https://blog.ru/"), nullptr);
    ASSERT_NE(again.find("https://myblog.ru/"), nullptr);
    EXPECT_EQ(again.find("https://myblog.ru/")->password, "2");

    // The file holds no password in clear.
    std::string bytes;
    readFile(path, bytes);
    // Records are stored scrambled, so not even the site name appears in the bytes.
    EXPECT_EQ(bytes.find("myblog"), std::string::npos);
}

// quorvel-cli blog without a blog: the password only on standard input,
// never printed, a blank in it refused, delete by the whole site.
TEST(BlogCommandLine, KeepsAccountsWithoutShowingPasswords) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    // QUORVEL_CLI names the command-line program; the data directory is quoted because the
    // temporary path may contain characters the shell would split on.
    const std::string cli = std::string(QUORVEL_CLI) + " --data '" + dir.file("data") + "' blog ";
    const std::string password = dir.file("password");
    const auto add = [&](const std::string& args, const std::string& secret) {
        // The secret goes to standard input through a file, so it never appears in the shell
        // command.
        writeFileAtomically(password, secret + "\n");
        return test::runShell(cli + "add " + args + " < '" + password + "' 2>&1");
    };
    test::ShellRun run = add("blog.ru - admin", "два слова");
    // A refused password exits with status 2 and creates no list file.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Пароль с пробелом"), std::string::npos) << run.out;
    EXPECT_FALSE(fileExists(dir.file("data/list.txt")));

    // "-" stands for the default endpoint, which "accounts" later shows as the site plus
    // xmlrpc.php.
    EXPECT_EQ(add("blog.ru - admin", "секрет&<1").out, "Сохранено\n");
    EXPECT_EQ(add("http://myblog.ru http://myblog.ru/rpc admin", "секрет&<2").out, "Сохранено\n");
    EXPECT_EQ(add("https://blog.ru/ - admin", "секрет&<3").out, "Настройки изменены\n");
    EXPECT_EQ(fileMode(dir.file("data/list.txt")), 0600);

    run = test::runShell(cli + "accounts 2>&1");
    // Each line lists site, endpoint and login; the password is not printed.
    EXPECT_EQ(run.out, "https://blog.ru/ https://blog.ru/xmlrpc.php admin\n"
                       "http://myblog.ru/ http://myblog.ru/rpc admin\n");
    EXPECT_EQ(test::runShell(cli + "delete blog.ru").status, 0);
    EXPECT_EQ(test::runShell(cli + "accounts").out,
              "http://myblog.ru/ http://myblog.ru/rpc admin\n");
    // The site is already gone, so the second delete exits with 1.
    EXPECT_EQ(test::runShell(cli + "delete blog.ru 2>/dev/null").status, 1);
    EXPECT_EQ(fileMode(dir.file("data/list.txt")), 0600);
}

TEST(XmlRpcTest, CallEscapesEveryTextAndUsesNoCdata) {
    // The login holds "&", and the password holds "&", "<" and "]]>", the sequence that would end
    // a CDATA section.
    const BlogAccount account{"https://b.ru/", "https://b.ru/xmlrpc.php", "a&b", cp("п&<]]>")};
    BlogPost post{QStringLiteral("Т & <b>"),
                  QStringLiteral("x ]]> y\n<!--more-->z"),
                  {QStringLiteral("кот"), QStringLiteral("пёс")},
                  QStringLiteral("A & B")};
    const QByteArray body = blogrequests::newPost(account, post);
    EXPECT_FALSE(body.contains("CDATA"));
    EXPECT_TRUE(body.contains("<string>a&amp;b</string>"));
    // The cp1251 password is sent as UTF-8 with "&", "<" and the ">" of "]]>" escaped as entities.
    EXPECT_TRUE(body.contains(QStringLiteral("<string>п&amp;&lt;]]&gt;</string>").toUtf8()));
    EXPECT_TRUE(body.contains("<param><value><int>0</int></value></param>"));
    EXPECT_TRUE(body.contains("<boolean>1</boolean>"));

    post.tags.clear();
    post.category.clear();
    // With no tags and no category, the request carries neither member rather than an empty one.
    const QByteArray bare = blogrequests::newPost(account, post);
    EXPECT_FALSE(bare.contains("mt_keywords"));
    EXPECT_FALSE(bare.contains("categories"));
}

TEST(XmlRpcTest, RepliesAreReadWithTheirFaultsAndEscapes) {
    // The second category has no categoryId, and its value has no type tag and raw UTF-8 bytes; it
    // must still be read as a string.
    const QByteArray categories =
        "<?xml version=\"1.0\"?><methodResponse><params><param><value><array><data>"
        "<value><struct><member><name>categoryId</name><value><string>3</string></value>"
        "</member><member><name>categoryName</name><value><string>A &amp; B</string></value>"
        "</member></struct></value>"
        "<value><struct><member><name>categoryName</name><value>\xd0\x9d\xd0\xbe\xd0\xb2"
        "</value></member></struct></value>"
        "</data></array></value></param></params></methodResponse>";
    const auto listed = blogrequests::read(categories);
    ASSERT_TRUE(listed.ok());
    EXPECT_EQ(blogrequests::categoryNames(listed.value),
              QStringList({QStringLiteral("A & B"), QStringLiteral("Нов")}));

    const QByteArray fault =
        "<methodResponse><fault><value><struct><member><name>faultCode</name><value><int>403"
        "</int></value></member><member><name>faultString</name><value><string>Incorrect "
        "username or password.</string></value></member><member><name>x</name><value><int>405"
        "</int></value></member></struct></value></fault></methodResponse>";
    // The reply's faultString follows a fixed prefix; the unrelated member "x" does not affect the
    // message.
    EXPECT_EQ(blogrequests::read(fault).error,
              QStringLiteral("Ошибка.\nIncorrect username or password."));

    EXPECT_FALSE(blogrequests::read("<html>Not here</html>").ok());
    EXPECT_FALSE(blogrequests::read("").ok());
    // Truncated XML, an empty body and an HTML page are all failures rather than empty results.
    EXPECT_FALSE(blogrequests::read("<methodResponse><params>").ok());

    const auto id = blogrequests::read(
        "<methodResponse><params><param><value><string>42</string></value></param></params>"
        "</methodResponse>");
    EXPECT_EQ(blogrequests::postId(id.value), QStringLiteral("42"));
    const auto nothing = blogrequests::read(
        "<methodResponse><params><param><value><boolean>0</boolean></value></param></params>"
        "</methodResponse>");
    // A boolean result carries no id, so postId gives an empty string.
    EXPECT_EQ(blogrequests::postId(nothing.value), QString());
}

// The publisher over HTTP: the request as the server sees it, a reply
// without a post id is no success, time-outs and cancel end in failed().
class BlogPublisherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::ensureQtApplication();
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        // The account's endpoint is replaced by the fixture server's address, which carries the
        // port the server was started on.
        account.endpoint = server.url(QStringLiteral("/xmlrpc.php")).toString().toStdString();
    }

    FixtureServer server;
    HttpClient client;
    // Members are constructed in declaration order, so client exists before publisher binds to it
    // and is destroyed after it.
    BlogPublisher publisher{client};
    BlogAccount account{"http://127.0.0.1/", "", "admin", cp("пароль&<")};
};

TEST_F(BlogPublisherTest, SendsWellFormedXmlAndNeedsAPostId) {
    // The reply is valid XML-RPC, but its post id is an empty string.
    server.reply("/xmlrpc.php", FixtureReply::text("<methodResponse><params><param><value>"
                                                   "<string></string></value></param></params>"
                                                   "</methodResponse>"));
    test::PublisherRecorder seen(publisher);
    publisher.newPostwp(account, BlogPost{QStringLiteral("T"), QStringLiteral("B"), {}, {}});
    ASSERT_TRUE(seen.next());
    EXPECT_TRUE(seen.postIds.isEmpty());
    ASSERT_EQ(seen.failures.size(), 1);
    // An empty id counts as a failure; no post id is reported.
    EXPECT_TRUE(seen.failures[0].contains(QStringLiteral("не опубликована")));

    const auto request = server.requests().last();
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.header("Content-Type").startsWith("text/xml"));
    EXPECT_TRUE(request.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(request.body.contains(QStringLiteral("пароль&amp;&lt;").toUtf8()));
}

TEST_F(BlogPublisherTest, TimeOutAndCancelEndInFailure) {
    // The reply is held back for 3000 ms, far longer than the 200 ms time-out set below.
    server.reply("/xmlrpc.php", FixtureReply::text("<methodResponse/>").slow(3000));
    test::PublisherRecorder seen(publisher);
    publisher.setTimeoutMs(200);
    publisher.wpkat(account);
    ASSERT_TRUE(seen.next());
    // After the time-out is reported, the publisher is idle and can take the next request.
    EXPECT_FALSE(publisher.busy());

    publisher.setTimeoutMs(30000);
    publisher.wpkat(account);
    EXPECT_TRUE(publisher.busy());
    publisher.cancel(); // reports at once
    // The first failure is the time-out and the second the cancel.
    ASSERT_TRUE(test::spinUntil([&] { return seen.failures.size() == 2; }));
    ASSERT_EQ(seen.failures.size(), 2);
    EXPECT_TRUE(seen.categories.isEmpty());
    // The two failure messages differ, so time-out and cancel can be told apart.
    EXPECT_NE(seen.failures[0], seen.failures[1]);
}

} // namespace
