/*
 * Tests the site generator on its own parts and on whole runs. The parts are page-name allocation,
 * the settings round trip through the settings file, placeholder filling with the link-client
 * block, and link-code checks. Whole runs of generateSite use the SiteGen fixture: a small
 * template, a text folder and a home folder under one temporary folder, with a request that points
 * into it. Articles are written in cp1251 and pages read back converted to UTF-8, so expectations
 * are plain UTF-8 literals. snapshot records the whole tree so a test can prove that a refused or
 * failed run changed nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sys/stat.h>

#include "engine/text/cp1251.h"
#include "engine/util/random.h"
#include "shell/settings.h"
#include "tests/support/tempdir.h"
#include "web/sitegen/outputfolder.h"
#include "web/sitegen/pagefiller.h"
#include "web/sitegen/pagenames.h"
#include "web/sitegen/sitegenerator.h"

using namespace quorvel;
using test::cp;
namespace fs = std::filesystem;

namespace {

std::string u8(const std::string& text) {
    return cp1251::toUtf8(text);
}

// The search moves on by one character, so overlapping matches count: count("aaa", "aa") is 2.
size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Every path under root with its kind, mode and contents: equal snapshots
// mean nothing was touched.
std::map<std::string, std::string> snapshot(const std::string& root) {
    // lstat records a link itself rather than its target, and the mode is included so a chmod
    // shows up. Directories record only their mode, links their target path, and regular files
    // their bytes.
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        struct stat st {};
        lstat(it->path().c_str(), &st);
        std::string entry = std::to_string(st.st_mode) + ":";
        if (it->is_symlink())
            entry += "link " + fs::read_symlink(it->path()).string();
        else if (it->is_regular_file()) {
            std::string bytes;
            readFile(it->path().string(), bytes);
            entry += bytes;
        }
        files[fs::relative(it->path(), root).string()] = entry;
    }
    return files;
}

// A data folder with one small template, a text folder and a home folder,
// all under one temporary folder.
class SiteGen : public ::testing::Test {
  protected:
    test::TempDir dir;
    // One generator seeded with 42 serves every run in a test, so results repeat from run to run.
    Random random{42};

    void SetUp() override {
        // A template with CRLF line ends and the placeholders the tests look for. The style sheet
        // and img/logo.txt are extra template files that must be copied into the site.
        // home/.profile gives the home folder some content.
        dir.writeBytes("data/gens/templates/plain/index.htm",
                       "<!DOCTYPE html>\r\n<html><head><title>{title}</title></head>\r\n"
                       "<body>{menu}\r\n<main>{content}</main>\r\n<p>{urls}</p></body></html>\r\n");
        dir.writeBytes("data/gens/templates/plain/style.css", "body{}\r\n");
        dir.writeBytes("data/gens/templates/plain/img/logo.txt", "logo\r\n");
        dir.writeBytes("home/.profile", "x\r\n");
        fs::create_directories(dir.file("texts"));
    }

    // Defaults to an output folder "site" under the temporary folder. An empty argument gives an
    // empty output folder, which generateSite refuses.
    SiteRequest request(const std::string& output = "site") const {
        SiteRequest r;
        r.dataFolder = dir.file("data");
        r.homeFolder = dir.file("home");
        r.templateFolder = dir.file("data/gens/templates/plain");
        r.settings = SiteSettings::defaults(dir.file("data"));
        r.settings.textFolder = dir.file("texts");
        r.settings.outputFolder = output.empty() ? "" : dir.file(output);
        r.emphasis = KeywordEmphasis::None;
        return r;
    }
    SiteReport run(const SiteRequest& r) { return generateSite(r, random); }
    void article(const std::string& relative, const std::string& utf8Text) {
        dir.writeCp1251("texts/" + relative, utf8Text);
    }
    std::string page(const std::string& name) const { return u8(dir.readBytes("site/" + name)); }
};

} // namespace

// Reserved names block later requests regardless of case ("About.HTML" makes "about" become
// "about_2"). Repeats get _2, _3 and so on. An empty name becomes "page". "moy_tekst_2" has
// already been handed out, so it gains another suffix.
TEST(PageNames, SuffixesCollisionsWhateverTheCase) {
    PageNames names(".html");
    names.reserve("index.html");
    names.reserve("About.HTML"); // a template file
    EXPECT_EQ(names.take("moy_tekst"), "moy_tekst");
    EXPECT_EQ(names.take("moy_tekst"), "moy_tekst_2");
    EXPECT_EQ(names.take("moy_tekst"), "moy_tekst_3");
    EXPECT_EQ(names.take("index"), "index_2");
    EXPECT_EQ(names.take("about"), "about_2");
    EXPECT_EQ(names.take(""), "page");
    EXPECT_EQ(names.take("moy_tekst_2"), "moy_tekst_2_2");
}

TEST(SiteSettingsFile, RoundTripsEveryFieldUnderItsKey) {
    SiteSettings s = SiteSettings::defaults("/data");
    // The default output folder lies under the data folder's gens folder.
    EXPECT_EQ(s.outputFolder, "/data/gens/gotoviy_sait/");
    EXPECT_EQ(s.menu.itemStart, "<tr><td><a href=\"");
    s.tags = cp("раз, два\r\nтри \\ четыре");
    s.userText = cp("<b>свой</b>\r\n");
    s.htmlSite = false;
    s.previewLength = 1230;
    s.menu.head = "<ul>";
    Settings file;
    s.save(file);
    EXPECT_EQ(u8(*file.ini().value("nastroyki", "teg")), "раз, два\\nтри \\\\ четыре");
    for (const char* key :
         {"left10", "top10", "h10",  "w10",  "url",   "text",   "title", "teg",    "kluch",
          "zag1",   "zag2",  "tips", "tipk", "skoko", "skokos", "sap",   "kodsap", "kudas",
          "user",   "dess",  "m1",   "m2",   "m3",    "m4",     "m5",    "vca"})
        EXPECT_TRUE(file.has(key)) << key;
    Settings reread;
    reread.ini().parse(file.ini().toBytes());
    // Loading into defaults built for another data folder still gives back /data/..., so the
    // output folder is read from the file rather than recomputed.
    SiteSettings back = SiteSettings::defaults("/elsewhere");
    back.load(reread);
    EXPECT_EQ(back.tags, s.tags);
    EXPECT_EQ(back.userText, s.userText);
    EXPECT_FALSE(back.htmlSite);
    EXPECT_EQ(back.previewLength, 1230);
    EXPECT_EQ(back.menu.head, "<ul>");
    EXPECT_EQ(back.outputFolder, "/data/gens/gotoviy_sait/");
}

// Placeholders match in any case. Title, tags and url are HTML-escaped, while user text and menu
// go in raw. {link} is empty when no link client is set, and unknown names like {nothing} stay as
// they are. "{title} {menu}" inside the content is not replaced, so only the template is scanned.
TEST(PageFill, PlaceholdersInAnyCaseAndOnlyInTheTemplate) {
    SiteSettings s = SiteSettings::defaults("/d");
    s.siteUrl = "http://a.test/?x=1&y=2";
    s.tags = "t\"q";
    s.userText = "<i>u</i>";
    Random random(1);
    PageFiller filler("<title>{TITLE}</title>{Teg}|{desc}|{url}|{urls}|{user}|{menu}|{link}|"
                      "{content}|{nothing}",
                      s, {}, KeywordEmphasis::None, random);
    const std::string out = filler.fill({"A & <B>", "p.html", "<menu>", "text {title} {menu}"});
    EXPECT_EQ(u8(out), "<title>A &amp; &lt;B&gt;</title>t&quot;q|Описание сайта|"
                       "http://a.test/?x=1&amp;y=2|p.html|<i>u</i>|<menu>||text {title} {menu}|"
                       "{nothing}");
}

TEST(PageFill, LinkClientBlock) {
    SiteSettings s = SiteSettings::defaults("/d");
    s.linkClient = true;
    s.linkClientCode = "abc_1";
    Random random(1);
    const std::string header = linkClientHeader("abc_1");
    EXPECT_NE(header.find("define('_SAPE_USER', 'abc_1'); \r\n"), std::string::npos);

    struct Case {
        const char* page;
        const char* expected;
    };
    const std::string calls = "<?php echo $sape->return_links(1); ?>";
    const std::string bodyCall = "<?php echo $sape->return_links(); ?>";
    // In these expectations, </HEAD> comes out as </head> followed by a carriage return and the
    // header, {content} is wrapped in sape_index, and </BODY> becomes </body>.
    const Case cases[] = {
        // No {link}: the header only, no link calls.
        {"<HEAD></HEAD><body>{content}</body>",
         "<HEAD></head>\rH<body><sape_index>c</sape_index></body>"},
        // {link} exactly: calls in its place and before </body>.
        {"</head><body>{link}{content}</BODY>",
         "</head>\rH<body>L<sape_index>c</sape_index>B</body>"},
        // {LINK} gets its call but does not bring the one before </body>.
        {"</head><body>{LINK}{content}</body>",
         "</head>\rH<body>L<sape_index>c</sape_index></body>"},
    };
    for (const Case& c : cases) {
        std::string expected = c.expected;
        for (auto [mark, text] :
             {std::pair<std::string, std::string>{"H", header}, {"L", calls}, {"B", bodyCall}}) {
            // Matching the mark followed by "<" replaces only the placeholder letter. For example
            // "H" in "<HEAD>" is followed by "E" and stays, while the first "H<" becomes the
            // header.
            const size_t at = expected.find(mark + "<");
            if (at != std::string::npos)
                expected.replace(at, 1, text);
        }
        PageFiller filler(c.page, s, {}, KeywordEmphasis::None, random);
        EXPECT_EQ(filler.fill({"t", "u", "m", "c"}), expected) << c.page;
    }
    s.linkClient = false;
    // With the client off, both spellings of the placeholder vanish and nothing is added after
    // </head>.
    PageFiller off("a{link}b{LINK}</head>", s, {}, KeywordEmphasis::None, random);
    EXPECT_EQ(off.fill({"t", "u", "m", "c"}), "ab</head>");
}

// Only letters, digits and underscores pass. The empty string, quotes, spaces, dots, both kinds of
// slash, an injected PHP call and Cyrillic letters in cp1251 are all rejected.
TEST(PageFill, LinkClientCodeIsLettersDigitsAndUnderscoresOnly) {
    for (const char* good : {"abc", "A_1", "0123456789abcdef"})
        EXPECT_TRUE(isValidLinkClientCode(good)) << good;
    for (const std::string& bad : std::vector<std::string>{"", "a'b", "a b", "a.b", "a/b", "a\\b",
                                                           "ab'); evil(); //", cp("код")})
        EXPECT_FALSE(isValidLinkClientCode(bad)) << bad;
}

TEST_F(SiteGen, RefusedOutputFoldersLeaveEverythingUntouched) {
    fs::create_directories(dir.file("texts/cat"));
    article("cat/a.txt", "текст");
    // Writing a file and then removing it leaves empty-target as an empty folder for the link to
    // point at.
    dir.writeBytes("empty-target/.keep", "");
    fs::remove(dir.file("empty-target/.keep"));
    fs::create_symlink(dir.file("empty-target"), dir.file("link-to-folder"));
    dir.writeBytes("plain-file", "x");
    dir.writeBytes("foreign/own.doc", "mine");
    // Every one of these is refused: empty or root paths, the home folder with or without a slash,
    // any folder holding or lying inside data, templates or texts (even ones that do not exist
    // yet), a path that normalises back to texts, a link to an empty folder, and a plain file.
    // Only a non-empty unrelated folder asks for confirmation.
    const struct {
        std::string folder;
        SiteOutcome outcome;
    } cases[] = {
        {"", SiteOutcome::Refused},
        {"/", SiteOutcome::Refused},
        {dir.file("home"), SiteOutcome::Refused},
        {dir.file("home/"), SiteOutcome::Refused},
        {dir.path(), SiteOutcome::Refused}, // holds home, data and texts
        {dir.file("data"), SiteOutcome::Refused},
        {dir.file("data/gens"), SiteOutcome::Refused}, // holds the templates
        {dir.file("data/gens/templates"), SiteOutcome::Refused},
        {dir.file("data/gens/templates/plain"), SiteOutcome::Refused},
        {dir.file("data/gens/templates/plain/img"), SiteOutcome::Refused},
        {dir.file("data/gens/templates/new"), SiteOutcome::Refused},
        {dir.file("texts"), SiteOutcome::Refused},
        {dir.file("texts/cat"), SiteOutcome::Refused},
        {dir.file("texts/new-site"), SiteOutcome::Refused},
        {dir.file("texts/../texts/./cat/.."), SiteOutcome::Refused},
        {dir.file("link-to-folder"), SiteOutcome::Refused},
        {dir.file("plain-file"), SiteOutcome::Refused},
        {dir.file("foreign"), SiteOutcome::NeedsConfirmation},
    };
    // One snapshot taken before all cases; each case, refused or not, must leave the tree equal to
    // it.
    const auto before = snapshot(dir.path());
    for (const auto& c : cases) {
        SiteRequest r = request();
        r.settings.outputFolder = c.folder;
        const SiteReport report = run(r);
        EXPECT_EQ(report.outcome, c.outcome) << c.folder;
        EXPECT_FALSE(report.message.empty()) << c.folder;
        EXPECT_EQ(snapshot(dir.path()), before) << c.folder;
    }
}

TEST_F(SiteGen, MissingTemplatePageOrBadLinkCodeStopsBeforeAnything) {
    // The output folder already holds an earlier site: the .quorvel-site file and an old page.
    dir.writeBytes("site/.quorvel-site", "");
    dir.writeBytes("site/old.html", "old");
    const auto before = snapshot(dir.path());

    SiteRequest noPage = request();
    noPage.templateFolder = dir.file("data/gens/templates/none");
    // A template folder with no index.htm is refused.
    EXPECT_EQ(run(noPage).outcome, SiteOutcome::Refused);

    SiteRequest badCode = request();
    badCode.settings.linkClient = true;
    // A link code carrying PHP and shell text is refused before anything is written.
    badCode.settings.linkClientCode = "x'); system('rm -rf /'); //";
    EXPECT_EQ(run(badCode).outcome, SiteOutcome::Refused);
    EXPECT_EQ(snapshot(dir.path()), before);
}

TEST_F(SiteGen, FailedRunKeepsTheOldSite) {
    dir.writeBytes("site/.quorvel-site", "");
    dir.writeBytes("site/old.html", "old");
    article("a.txt", "первая");
    article("b.txt", "вторая");
    const auto before = snapshot(dir.path());

    // The second article disappears while the first page is written.
    struct Vanishing : SiteProgress {
        std::string file;
        void stage(int) override {}
        void position(int) override { fs::remove(file); }
    } progress;
    progress.file = dir.file("texts/b.txt");
    const SiteReport report = generateSite(request(), random, &progress);
    EXPECT_EQ(report.outcome, SiteOutcome::Failed);
    // The failure message names the article that could not be read.
    EXPECT_NE(report.message.find("b.txt"), std::string::npos);
    auto after = snapshot(dir.path());
    auto expected = before;
    expected.erase("texts/b.txt");
    EXPECT_EQ(after, expected); // no staging folder left either
}

TEST_F(SiteGen, ReplacesAnEarlierSiteOrAnAgreedFolderKeepingItsMode) {
    article("a.txt", "первая");
    article("b.txt", "вторая");
    // First run: index plus a.html and b.html.
    ASSERT_EQ(run(request()).outcome, SiteOutcome::Written);
    EXPECT_TRUE(fileExists(dir.file("site/b.html")));
    fs::remove(dir.file("texts/b.txt"));
    // A link in the old site is removed as a link: what it points to stays.
    dir.writeBytes("elsewhere/precious.txt", "keep");
    fs::create_directory_symlink(dir.file("elsewhere"), dir.file("site/linked"));
    // A second run after b.txt is removed leaves no b.html, so the site is rebuilt rather than
    // merged into.
    ASSERT_EQ(run(request()).outcome, SiteOutcome::Written);
    EXPECT_FALSE(fileExists(dir.file("site/b.html"))); // no stale pages
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir.file("site/linked"))));
    EXPECT_TRUE(fileExists(dir.file("site/a.html")));
    EXPECT_EQ(dir.readBytes("elsewhere/precious.txt"), "keep");

    dir.writeBytes("foreign/own.doc", "mine");
    chmod(dir.file("foreign").c_str(), 0750);
    // A non-empty unrelated folder is replaced only when replaceForeignFolder is set.
    SiteRequest agreed = request("foreign");
    agreed.replaceForeignFolder = true;
    const SiteReport report = run(agreed);
    ASSERT_EQ(report.outcome, SiteOutcome::Written);
    // Two pages: the index and a.html, since b.txt was removed earlier.
    EXPECT_EQ(report.pages, 2);
    EXPECT_FALSE(fileExists(dir.file("foreign/own.doc")));
    struct stat st {};
    stat(dir.file("foreign").c_str(), &st);
    // The replaced folder keeps the mode 0750 set before the run.
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    // No leftover folder whose name contains ".new-" may remain next to the output.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos);
}

TEST_F(SiteGen, EmptyOrMissingTextFolderGivesAnIndex) {
    // An empty text folder and a missing one both give one index page with an empty main element.
    // The .htaccess file and the template's extra files are written, but the template's own
    // index.htm is not copied.
    for (const char* texts : {"texts", "no-such-folder"}) {
        SiteRequest r = request();
        r.settings.textFolder = dir.file(texts);
        const SiteReport report = run(r);
        ASSERT_EQ(report.outcome, SiteOutcome::Written) << report.message;
        EXPECT_EQ(report.pages, 1);
        EXPECT_NE(page("index.html").find("<main></main>"), std::string::npos);
        EXPECT_TRUE(fileExists(dir.file("site/.htaccess")));
        EXPECT_TRUE(fileExists(dir.file("site/img/logo.txt")));
        EXPECT_FALSE(fileExists(dir.file("site/index.htm")));
    }
}

TEST_F(SiteGen, HtaccessNamesTheRealIndexAndPhpOnlyWherePagesHoldIt) {
    // Cases: an HTML site names index.html; a PHP site names index.php and adds a PHP handler for
    // .php; an HTML site with the link client adds a PHP handler for .html.
    const struct {
        bool html, linkClient;
        const char* expected;
    } cases[] = {
        {true, false, "DirectoryIndex index.html\r\n"},
        {false, false, "DirectoryIndex index.php\r\nAddHandler application/x-httpd-php .php\r\n"},
        {true, true, "DirectoryIndex index.html\r\nAddHandler application/x-httpd-php .html\r\n"},
    };
    for (const auto& c : cases) {
        SiteRequest r = request();
        r.settings.htmlSite = c.html;
        r.settings.linkClient = c.linkClient;
        r.settings.linkClientCode = "code";
        ASSERT_EQ(run(r).outcome, SiteOutcome::Written);
        EXPECT_EQ(dir.readBytes("site/.htaccess"), c.expected);
        EXPECT_TRUE(fileExists(dir.file(c.html ? "site/index.html" : "site/index.php")));
    }
}

// Ten articles in Много, three in Мало and one in the text folder itself. Pages are 1 index + 2
// category pages + 13 category articles + 1 root article = 17.
TEST_F(SiteGen, CategoryPreviewsAndPageAddresses) {
    for (int i = 0; i < 10; ++i)
        article("Много/" + std::to_string(i) + ".txt", "текст " + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        article("Мало/" + std::to_string(i) + ".txt", "текст");
    article("Корень.txt", "корень");
    SiteRequest r = request();
    r.settings.previewCount = 5;
    const SiteReport report = run(r);
    ASSERT_EQ(report.outcome, SiteOutcome::Written) << report.message;
    EXPECT_EQ(report.pages, 1 + 2 + 13 + 1);
    // With previewCount 5, the ten-article category page has the read-more phrase six times and
    // the three-article one three times.
    EXPECT_EQ(count(page("mnogo.html"), "Читать далее..."), 6u);
    EXPECT_EQ(count(page("malo.html"), "Читать далее..."), 3u);
    // Category articles carry their category's address; an article of the
    // text folder the last one set.
    EXPECT_NE(page("mnogo_0.html").find("<p>mnogo.html</p>"), std::string::npos);
    EXPECT_NE(page("koren_.html").find("<p>mnogo.html</p>"), std::string::npos);
    EXPECT_NE(page("index.html").find("<p>" + r.settings.siteUrl + "</p>"), std::string::npos);
}

TEST_F(SiteGen, RandomPreviewsAreDistinct) {
    // Cases pair article counts with expected previews: no articles gives none, one gives one, and
    // twenty are capped at previewCount 5.
    const struct {
        int articles;
        size_t previews;
    } cases[] = {{0, 0}, {1, 1}, {20, 5}};
    for (const auto& c : cases) {
        // The text folder is rebuilt for each case, so articles from an earlier case do not carry
        // over.
        fs::remove_all(dir.file("texts"));
        fs::create_directories(dir.file("texts"));
        for (int i = 0; i < c.articles; ++i)
            article((i % 2 ? "Раздел/" : "") + std::to_string(i) + ".txt", "т");
        SiteRequest r = request();
        // Turning off the index file makes the index show random previews.
        r.settings.mainFromIndexFile = false;
        r.settings.previewCount = 5;
        ASSERT_EQ(run(r).outcome, SiteOutcome::Written);
        const std::string index = page("index.html");
        EXPECT_EQ(count(index, "Читать далее..."), c.previews) << c.articles;
        std::set<std::string> targets;
        // 13 is the length of <br><a href=". Collecting link targets into a set and checking its
        // size shows that no article was previewed twice.
        for (size_t at = index.find("<br><a href=\""); at != std::string::npos;
             at = index.find("<br><a href=\"", at + 1))
            targets.insert(index.substr(at + 13, index.find('"', at + 13) - at - 13));
        EXPECT_EQ(targets.size(), c.previews) << c.articles;
    }
}
