// Publishing to a real WordPress (Debian's package), started once for all
// the cases below by tests/support/wordpress/wordpress.sh.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>

#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "tests/support/qtapp.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"
#include "tests/web/publisherrecorder.h"
#include "web/blog/accountlist.h"
#include "web/blog/blogpublisher.h"
#include "web/net/httpclient.h"

using namespace quorvel;

namespace {

// The blog, shared by every case: its address and the users' passwords.
struct Blog {
    std::string site;
    // Twelve random lowercase letters, drawn in SetUp and written as the first line of the secrets
    // file.
    std::string adminPassword;
    std::string authorPassword; // UTF-8, with "&<" and Cyrillic letters
};
// Set at the end of SetUp, once every check there has passed, and cleared in TearDown. If the blog
// failed to start it stays null, and each test's SetUp stops on that.
Blog* theBlog = nullptr;

// Registered in main as a global environment, so GoogleTest runs SetUp once before the first test
// and TearDown once after the last. Every WordPressTest case uses the one blog started here.
class WordPressEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        test::ensureQtApplication();
        Random random;
        // Each call draws 12 letters, each 'a' plus random.below(26), so every letter lies in
        // a..z.
        const auto token = [&] {
            std::string t;
            for (int i = 0; i < 12; ++i)
                t += static_cast<char>('a' + random.below(26));
            return t;
        };
        blog_.adminPassword = token();
        blog_.authorPassword = "Пароль&<" + token() + "ёЖ";
        // The passwords reach the set-up through an owner-only file, never a
        // command line.
        const std::string secrets = dir_.file("secrets");
        // The file is made empty and set to mode 0600 before the passwords are written into it.
        ASSERT_FALSE(writeFileAtomically(secrets, "").failed());
        ::chmod(secrets.c_str(), 0600);
        // The admin password goes on the first line and the author password on the second, each
        // ending in a newline.
        ASSERT_FALSE(
            writeFileAtomically(secrets, blog_.adminPassword + "\n" + blog_.authorPassword + "\n")
                .failed());
        // The start time is printed before the status is checked, so it shows even when the start
        // fails.
        QElapsedTimer clock;
        clock.start();
        // Both the compile-time script path and the temporary folder are wrapped in single quotes,
        // so a space in either does not split the shell command.
        const test::ShellRun run = test::runShell(std::string("bash '") + WORDPRESS_SCRIPT +
                                                  "' start '" + dir_.path() + "'");
        std::cout << "WordPress started in " << clock.elapsed() << " ms\n";
        ASSERT_EQ(run.status, 0) << "WordPress did not start";
        // If the output has no newline, find returns npos and substr keeps the whole output.
        blog_.site = run.out.substr(0, run.out.find('\n'));
        ASSERT_EQ(blog_.site.rfind("http://127.0.0.1:", 0), 0u) << run.out;
        theBlog = &blog_;
    }
    void TearDown() override {
        // The stop command's result is not checked, so the pointer and the folder are cleared
        // either way.
        test::runShell(std::string("bash '") + WORDPRESS_SCRIPT + "' stop '" + dir_.path() + "'");
        theBlog = nullptr;
        // GoogleTest may never delete its environments: the folder goes now.
        std::error_code ignored;
        // The error_code overload reports a failed removal in ignored instead of throwing.
        std::filesystem::remove_all(dir_.path(), ignored);
    }

  private:
    test::TempDir dir_;
    Blog blog_;
};

class WordPressTest : public ::testing::Test {
  protected:
    // An ASSERT in SetUp ends the test before its body runs.
    void SetUp() override { ASSERT_NE(theBlog, nullptr) << "no WordPress"; }

    // The endpoint is the site followed by xmlrpc.php. The password comes in as UTF-8 and is
    // passed on converted to CP1251, the encoding the publisher is given.
    BlogAccount account(const std::string& login, const std::string& passwordUtf8) const {
        return {theBlog->site, theBlog->site + "xmlrpc.php", login, cp1251::fromUtf8(passwordUtf8)};
    }

    // Members are built in declaration order, so the client exists before publisher takes it, and
    // publisher exists before the recorder is attached to it.
    HttpClient client;
    BlogPublisher publisher{client};
    // After each request the tests assert that seen.next() is true before reading its failures,
    // postIds, categories or post.
    test::PublisherRecorder seen{publisher};
};

TEST_F(WordPressTest, ListsTheCategories) {
    publisher.wpkat(account("author", theBlog->authorPassword));
    ASSERT_TRUE(seen.next());
    ASSERT_TRUE(seen.failures.isEmpty()) << seen.failures.join('\n').toStdString();
    // Both the Cyrillic category and the default one must be listed; other categories may be
    // present too.
    for (const char* name : {"Новости", "Uncategorized"})
        EXPECT_TRUE(seen.categories.contains(QString::fromUtf8(name)))
            << seen.categories.join('|').toStdString();
}

// The post goes out and comes back through metaWeblog.getPost unchanged;
// the account's password holds "&<" and Cyrillic letters.
TEST_F(WordPressTest, PublishesAPostThatReadsBackExactly) {
    const BlogAccount author = account("author", theBlog->authorPassword);
    BlogPost post;
    post.title = QStringLiteral("Проверка публикации: «кавычки» & знаки");
    // The body holds an ampersand, inline markup, a CDATA terminator "]]>" and the <!--more-->
    // separator, and each must come back unchanged.
    post.body = QStringLiteral("Первая строка & <b>жирный</b> текст\n"
                               "вторая строка ]]> с концом CDATA<!--more-->Продолжение "
                               "после разделителя\nи последняя строка.");
    post.tags = QStringList{QStringLiteral("кот"), QStringLiteral("пёс")};
    post.category = QStringLiteral("Новости");
    publisher.newPostwp(author, post);
    ASSERT_TRUE(seen.next());
    ASSERT_TRUE(seen.failures.isEmpty()) << seen.failures.join('\n').toStdString();
    // Exactly one post id must come back; the read-back below uses it.
    ASSERT_EQ(seen.postIds.size(), 1);

    publisher.fetchPost(author, seen.postIds[0]);
    ASSERT_TRUE(seen.next());
    ASSERT_TRUE(seen.failures.isEmpty()) << seen.failures.join('\n').toStdString();
    EXPECT_EQ(seen.post.title, post.title);
    EXPECT_EQ(seen.post.body, post.body);
    EXPECT_EQ(seen.post.category, post.category);
    // The tags are sorted before the comparison, so their returned order does not matter. The
    // expected list is already sorted: к (U+043A) comes before п (U+043F).
    QStringList tags = seen.post.tags;
    tags.sort();
    EXPECT_EQ(tags, post.tags);
}

TEST_F(WordPressTest, AWrongPasswordGivesWordPressFaultText) {
    // Appending "x" keeps the login and endpoint valid but makes the password wrong.
    const BlogAccount wrong = account("author", theBlog->authorPassword + "x");
    publisher.newPostwp(wrong, BlogPost{QStringLiteral("T"), QStringLiteral("B"), {}, {}});
    ASSERT_TRUE(seen.next());
    EXPECT_TRUE(seen.postIds.isEmpty());
    ASSERT_EQ(seen.failures.size(), 1);
    // The failure is a fixed first line followed by WordPress's own fault string.
    EXPECT_EQ(seen.failures[0], QStringLiteral("Ошибка.\nIncorrect username or password."));
}

// The command line: the password comes in on standard input, the list
// never shows it, publishing prints the post id, a fault exits with 1.
TEST_F(WordPressTest, CommandLinePublishes) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    // Every command gets --data pointing at this test's own folder, so the saved accounts start
    // empty. The accounts listing below then holds just the two added here.
    const std::string cli = std::string(QUORVEL_CLI) + " --data '" + dir.file("data") + "' blog ";
    const std::string password = dir.file("password");
    writeFileAtomically(password, theBlog->authorPassword + "\n");
    // The password is read from standard input through redirection. The "-" in place of an
    // endpoint makes the endpoint site plus xmlrpc.php, as the listing below expects.
    test::ShellRun run =
        test::runShell(cli + "add " + theBlog->site + " - author < '" + password + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Сохранено\n");
    writeFileAtomically(password, "wrong\n");
    const std::string other = "http://localhost:" + theBlog->site.substr(17);
    ASSERT_EQ(test::runShell(cli + "add " + other + " " + other + "xmlrpc.php author < '" +
                             password + "'")
                  .status,
              0);

    run = test::runShell(cli + "accounts");
    // One line per account, in the order added: address, endpoint and login, with no password.
    EXPECT_EQ(run.out, theBlog->site + " " + theBlog->site + "xmlrpc.php author\n" + other + " " +
                           other + "xmlrpc.php author\n");

    run = test::runShell(cli + "categories " + theBlog->site);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Новости\n"), std::string::npos) << run.out;

    const std::string body = dir.file("body.txt");
    // The body file is CP1251 with a CRLF ending and holds markup, "&" and "]]>".
    writeFileAtomically(body, cp1251::fromUtf8("Текст & <b>статьи</b> ]]>\r\n"));
    run = test::runShell(
        cli + "publish " + theBlog->site +
        " --title 'Из командной строки' --tags 'a, b' --category Новости --body '" + body + "'");
    EXPECT_EQ(run.status, 0);
    // Success prints "post=" followed by the id; stoi reads the number after those five
    // characters.
    EXPECT_EQ(run.out.rfind("post=", 0), 0u) << run.out;
    EXPECT_GT(std::stoi(run.out.substr(5)), 0);

    // This publish uses the wrong-password account. 2>&1 merges the error output into run.out so
    // the fault text can be searched.
    run = test::runShell(cli + "publish " + other + " --title T --body '" + body + "' 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find("post="), std::string::npos);
    EXPECT_NE(run.out.find("Incorrect username or password."), std::string::npos) << run.out;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WordPressEnvironment);
    // The process exit code is RUN_ALL_TESTS's result, non-zero when any test fails.
    return RUN_ALL_TESTS();
}
