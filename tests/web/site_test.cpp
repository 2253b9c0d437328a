// Whole sites through quorvel-cli: byte-for-byte against the expected
// folders, every page through tidy and php -l, and the PHP site served by
// php's own web server with its links followed.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <set>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/util/fileio.h"
#include "tests/support/shellrun.h"
#include "tests/support/tempdir.h"

using namespace quorvel;
namespace fs = std::filesystem;

// Declared so that posix_spawnp can hand the spawned php server this process's own environment.
extern char** environ;

namespace {

// Wraps s in single quotes for the shell and turns each embedded quote into '\'' (close the quote,
// add an escaped quote, reopen it). For example it's becomes 'it'\''s'. Every path and argument
// spliced into a runShell command line goes through here.
std::string shellQuoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Relative path -> bytes of every file under root (hidden ones included).
std::map<std::string, std::string> filesUnder(const std::string& root) {
    // Keys are paths relative to root, so the same tree under two different roots gives equal
    // keys, and expectSame relies on that. The map keeps them sorted.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::string bytes;
            readFile(entry.path().string(), bytes);
            files[fs::relative(entry.path(), root).string()] = bytes;
        }
    return files;
}

// Returns names, not paths, of the files directly inside root whose extension matches, dot
// included (".php"). It does not descend into subfolders. The result is sorted so its order does
// not depend on how the directory is iterated.
std::vector<std::string> pagesUnder(const std::string& root, const std::string& extension) {
    std::vector<std::string> pages;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.path().extension() == extension)
            pages.push_back(entry.path().filename().string());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// php's built-in web server on a free port of 127.0.0.1, stopped with the
// object.
class PhpServer {
  public:
    explicit PhpServer(const std::string& root) {
        port_ = freePort();
        const std::string address = "127.0.0.1:" + std::to_string(port_);
        const char* argv[] = {"php", "-S", address.c_str(), "-t", root.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // A failed spawn leaves pid_ at -1, so the polling loop never runs and the destructor has
        // nothing to stop.
        if (posix_spawnp(&pid_, "php", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        for (int i = 0; pid_ > 0 && i < 100 && !ready_; ++i) {
            // Any status line counts, even 404: the poll only asks whether the server answers at
            // all.
            ready_ = get("/").status > 0;
            if (!ready_)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~PhpServer() {
        if (pid_ > 0) {
            // SIGTERM stops the server, and waitpid then reaps it so no php child is left behind
            // after the test.
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }

    struct Reply {
        int status = 0;
        std::string body;
    };
    // Sends one HTTP/1.0 GET on a fresh connection and reads until EOF, relying on the server
    // closing the connection after its reply. Status 0 means either the connection failed or the
    // reply did not start with "HTTP/1.".
    Reply get(const std::string& path) const {
        Reply reply;
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port_));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            close(s);
            return reply;
        }
        const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        (void)!write(s, request.data(), request.size());
        std::string raw;
        char buffer[8192];
        for (ssize_t n; (n = read(s, buffer, sizeof buffer)) > 0;)
            raw.append(buffer, static_cast<size_t>(n));
        close(s);
        // The status is the three characters after "HTTP/1.x ". For "HTTP/1.0 200 OK",
        // raw.substr(9, 3) gives "200". The size check makes sure those characters exist before
        // stoi runs.
        if (raw.rfind("HTTP/1.", 0) == 0 && raw.size() > 12)
            reply.status = std::stoi(raw.substr(9, 3));
        // The body is everything after the blank line that ends the headers. Without such a line
        // it stays empty.
        const size_t bodyStart = raw.find("\r\n\r\n");
        if (bodyStart != std::string::npos)
            reply.body = raw.substr(bodyStart + 4);
        return reply;
    }

  private:
    // Binding to port 0 makes the kernel pick an unused loopback port. getsockname reads that port
    // back, and the socket is closed so php can bind it.
    static int freePort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t length = sizeof addr;
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length);
        close(s);
        return ntohs(addr.sin_port);
    }

    pid_t pid_ = -1;
    int port_ = 0;
    bool ready_ = false;
};

// The href and src targets of a page that point into the site itself.
std::vector<std::string> internalLinks(const std::string& page) {
    // Collects every href=" and src=" value up to the next quote. If no closing quote follows,
    // find returns npos and substr takes the rest of the page. Empty values, fragments like
    // "#top", anything containing a colon (schemes such as http: or mailto:) and protocol-relative
    // "//host" values are skipped. What remains becomes a server path, e.g. href="page_2.php"
    // gives "/page_2.php" and "./" gives "/".
    std::vector<std::string> links;
    for (const std::string attribute : {"href=\"", "src=\""}) {
        for (size_t at = page.find(attribute); at != std::string::npos;
             at = page.find(attribute, at + 1)) {
            const size_t start = at + attribute.size();
            const std::string target = page.substr(start, page.find('"', start) - start);
            if (target.empty() || target[0] == '#' || target.find(':') != std::string::npos ||
                target.rfind("//", 0) == 0)
                continue;
            links.push_back(target == "./" ? "/" : "/" + target);
        }
    }
    return links;
}

// Each test gets a temporary folder whose data/gens/templates is a copy of the shipped templates,
// and every cli run points --data at it.
class Sites : public ::testing::Test {
  protected:
    test::TempDir dir;
    const std::string texts = std::string(TEST_DATA_DIR) + "/site/texts";
    const std::string keywords = std::string(TEST_DATA_DIR) + "/site/keywords.txt";

    void SetUp() override {
        // fs::copy creates only the last folder of its destination, so data/gens has to exist
        // first.
        fs::create_directories(dir.file("data/gens"));
        fs::copy(SHIPPED_TEMPLATES_DIR, dir.file("data/gens/templates"),
                 fs::copy_options::recursive);
    }
    // Output from stderr is merged into run.out so that error messages can be searched.
    test::ShellRun cli(const std::string& arguments) const {
        return test::runShell(std::string(QUORVEL_CLI) + " --data " +
                              shellQuoted(dir.file("data")) + " " + arguments + " 2>&1");
    }
    // Shared arguments: texts and keywords from the test data, an output folder under the
    // temporary folder, a title containing & and Cyrillic letters, and a fixed site url.
    std::string common(const std::string& out) const {
        return "--texts " + shellQuoted(texts) + " --keywords " + shellQuoted(keywords) +
               " --out " + shellQuoted(dir.file(out)) +
               " --title 'Город & люди' --url http://moskva.example/";
    }
    // The html site: index from index.txt, bold keywords, short previews.
    void htmlSite() const {
        const auto run =
            cli("site --template classic " + common("html") + " --emphasis b --set skokos=500");
        // An ASSERT failing inside this helper returns only from the helper, not from the test.
        // Output is expected to be the page count followed by the output folder.
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "pages=11\n" + dir.file("html") + "\n");
    }
    // The php site: random previews, random tags, the link client.
    void phpSite() const {
        // The fixed seed makes the random previews and tags repeat from run to run, which the
        // byte-for-byte comparison with expected-php needs. The code abc123 is also the folder
        // under which the serving test places the client file.
        const auto run = cli("--seed 7 site --template adaptive --php " + common("php") +
                             " --set tipk=0 --set skoko=3 --set sap=1 --set kodsap=abc123"
                             " --set 'user=<b>Сделано</b> вручную'");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "pages=11\n" + dir.file("php") + "\n");
    }
    void expectSame(const std::string& out, const std::string& expectedFolder) const {
        const auto got = filesUnder(dir.file(out));
        const auto want = filesUnder(std::string(TEST_DATA_DIR) + "/site/" + expectedFolder);
        // Uses the union of both trees' names, so a file present on only one side is reported as
        // missing or unexpected instead of being silently skipped.
        std::set<std::string> names;
        for (const auto& [name, bytes] : got)
            names.insert(name);
        for (const auto& [name, bytes] : want)
            names.insert(name);
        for (const std::string& name : names) {
            ASSERT_TRUE(got.contains(name)) << "missing " << name;
            ASSERT_TRUE(want.contains(name)) << "unexpected " << name;
            EXPECT_EQ(got.at(name), want.at(name)) << name;
        }
    }
};

} // namespace

// Both sites are built into separate folders of the same temporary folder and compared one after
// the other.
TEST_F(Sites, MatchTheExpectedFoldersByteForByte) {
    htmlSite();
    expectSame("html", "expected-html");
    phpSite();
    expectSame("php", "expected-php");
}

TEST_F(Sites, EveryPagePassesTidyAndPhpLint) {
    htmlSite();
    phpSite();
    for (const auto& [folder, extension] :
         {std::pair<std::string, std::string>{"html", ".html"}, {"php", ".php"}}) {
        const auto pages = pagesUnder(dir.file(folder), extension);
        // Eleven pages per site, matching the pages=11 that the cli reported.
        EXPECT_EQ(pages.size(), 11u);
        for (const std::string& page : pages) {
            const std::string path = shellQuoted(dir.file(folder + "/" + page));
            // Exit status 2 means errors; warnings (1) are allowed. The link
            // service's own marker element is declared.
            const auto tidy = test::runShell("tidy -q -e -raw --new-blocklevel-tags sape_index " +
                                             path + " 2>&1");
            EXPECT_LT(tidy.status, 2) << page << "\n" << tidy.out;
            // Without this check, a negative status would also pass the check that the status is
            // below 2.
            EXPECT_GE(tidy.status, 0) << page;
            if (extension == ".php") {
                // php -l only checks syntax; the page is not run.
                const auto lint = test::runShell("php -l " + path + " 2>&1");
                EXPECT_EQ(lint.status, 0) << page << "\n" << lint.out;
            }
        }
    }
}

TEST_F(Sites, PhpSiteIsServedWithEveryPageAndLinkAnswering) {
    phpSite();
    // The link service's client, as its user would upload it.
    dir.writeBytes("php/abc123/sape.php",
                   "<?php class SAPE_client { function return_links($n = null) { return ''; } }\n");
    PhpServer server(dir.file("php"));
    ASSERT_TRUE(server.ready()) << "php -S did not start";

    // A breadth-first crawl. The queue is seeded with "/" and with every .php page in the folder,
    // so pages that no link reaches are still fetched. The seen set keeps each path from being
    // fetched twice.
    std::set<std::string> seen = {"/"};
    std::deque<std::string> queue = {"/"};
    for (const std::string& page : pagesUnder(dir.file("php"), ".php"))
        if (seen.insert("/" + page).second)
            queue.push_back("/" + page);
    while (!queue.empty()) {
        const std::string path = queue.front();
        queue.pop_front();
        const auto reply = server.get(path);
        EXPECT_EQ(reply.status, 200) << path;
        // Literal "<?php" in a reply would mean the page's code was sent instead of run. "Fatal
        // error" is the text PHP prints when a script dies.
        EXPECT_EQ(reply.body.find("<?php"), std::string::npos) << path;
        EXPECT_EQ(reply.body.find("Fatal error"), std::string::npos) << path;
        // Stylesheets are fetched and checked, but they are not scanned for links.
        if (path.ends_with(".css"))
            continue;
        for (const std::string& link : internalLinks(reply.body))
            if (seen.insert(link).second)
                queue.push_back(link);
    }
    EXPECT_TRUE(seen.contains("/css/site.css"));
    // Thirteen means "/", the eleven "/name.php" paths (index.php included, which is separate from
    // "/") and /css/site.css.
    EXPECT_GE(seen.size(), 13u);
}

TEST_F(Sites, CommandRefusesFoldersItMustNotEmpty) {
    // For each folder the cli must exit with status 1 and print that case's reason. The foreign
    // folder's file must survive all the attempts.
    dir.writeBytes("foreign/keep.doc", "mine");
    const std::pair<std::string, const char*> cases[] = {
        {dir.file("foreign"), "не пуста"},
        {dir.file("data"), "папка данных программы"},
        {texts, "папка с текстами"},
        {"/", "корневую папку"},
    };
    for (const auto& [folder, why] : cases) {
        const auto run = cli("site --template classic --texts " + shellQuoted(texts) + " --out " +
                             shellQuoted(folder));
        EXPECT_EQ(run.status, 1) << folder;
        EXPECT_NE(run.out.find(why), std::string::npos) << run.out;
    }
    EXPECT_EQ(dir.readBytes("foreign/keep.doc"), "mine");
    // With a template that has no index.htm, the command fails naming that file and does not
    // create the output folder.
    const auto missing = cli("site --template none --out " + shellQuoted(dir.file("x")));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("index.htm"), std::string::npos) << missing.out;
    EXPECT_FALSE(fs::exists(dir.file("x")));
    const auto help = test::runShell(std::string(QUORVEL_CLI) + " --help");
    EXPECT_NE(help.out.find("site [--template NAME]"), std::string::npos);
}
