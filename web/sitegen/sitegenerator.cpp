/*
 * Generates a whole site from a template folder and a text folder. generateSite checks the
 * template page, the link-client code and the output folder, then opens a staging folder, runs a
 * SiteRun into it and commits it, so a failure leaves the old output as it was. SiteRun works in a
 * fixed order: it copies the template's other files (reserving their names), lists the texts,
 * plans every page name, then writes the index, each category with its articles, the root
 * articles, and last .htaccess and the marker file. Its methods record an error in error_ and
 * return false, and run() hands that text out.
 */
#include "web/sitegen/sitegenerator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/text/cp1251.h"
#include "engine/text/htmlescape.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "web/sitegen/outputfolder.h"
#include "web/sitegen/pagenames.h"
#include "web/sitegen/sitemenu.h"
#include "web/sitegen/sitesource.h"
#include "web/text/htmlpreview.h"
#include "web/text/translit.h"

namespace fs = std::filesystem;

namespace quorvel {
namespace {

std::string ioErrorMessage(const IoError& e) {
    return "Ошибка ввода-вывода: файл «" + e.path + "» — " + e.reason + ".";
}

// Text lines joined by CR LF, with or without a final one.
std::string joinedLines(const std::string& text, bool finalBreak) {
    // The lines from splitLines are joined with CR LF; finalBreak adds one more only for non-empty
    // text, so "a\nb" gives "a\r\nb" or "a\r\nb\r\n".
    std::string out;
    for (const std::string& line : splitLines(text)) {
        if (!out.empty())
            out += "\r\n";
        out += line;
    }
    if (finalBreak && !text.empty())
        out += "\r\n";
    return out;
}

// The page as it goes to disk: every CR, LF or CR LF ends a line, every line
// ends with CR LF.
std::string withCrLfLineEnds(const std::string& page) {
    std::string out;
    // The extra capacity is a guess for the added CRs.
    out.reserve(page.size() + page.size() / 16);
    size_t start = 0;
    // A CR LF pair counts as one break, a lone CR or LF as one each: "a\rb\n" gives "a\r\nb\r\n",
    // "a" gives "a\r\n", "\n\r" gives two empty lines, and an empty page stays empty.
    while (start <= page.size()) {
        const size_t end = page.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            if (start < page.size())
                out.append(page, start, std::string::npos).append("\r\n");
            break;
        }
        out.append(page, start, end - start).append("\r\n");
        start = end + (page.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

// One run: the listed texts, the page names and the pages written into the
// staging folder.
class SiteRun {
  public:
    // Members are built in declaration order, so names_ and menu_ receive an ext_ that is already
    // set. s_ refers into request, which must outlive the run.
    SiteRun(const SiteRequest& request, const std::string& templatePage, Random& random,
            SiteProgress* progress, std::string folder)
        : request_(request), s_(request.settings), ext_(s_.pageExtension()), random_(random),
          progress_(progress), folder_(std::move(folder)), names_(ext_), menu_(s_.menu, ext_),
          filler_(templatePage, s_, request.keywords, request.emphasis, random) {
        // Out-of-range settings are pulled to the nearest limit: a preview count of 0 becomes 2,
        // and a preview length of 10000 becomes 5000.
        previewCount_ = std::clamp(s_.previewCount, 2, 10);
        previewLength_ = static_cast<size_t>(std::clamp(s_.previewLength, 500, 5000));
    }

    bool run(int& pages, std::string& error);

  private:
    bool copyTemplateFiles();
    void planPageNames();
    std::string heading(const std::string& title) const {
        return s_.headingStart + htmlEscaped(title) + s_.headingEnd;
    }
    bool preview(const Article& article, std::string& content);
    std::string mainContent();
    bool randomPreviews(std::string& content);
    bool writeCategory(const Category& category);
    bool writeArticle(const Article& article, const std::string& menu);
    bool writePage(const std::string& stem, const std::string& title, const std::string& menu,
                   const std::string& content);
    bool writeFile(const std::string& name, const std::string& bytes);
    bool read(const std::string& path, std::string& text);
    void stage(int maximum) {
        if (progress_)
            progress_->stage(maximum);
    }
    void position(int done) {
        if (progress_)
            progress_->position(done);
    }

    const SiteRequest& request_;
    const SiteSettings& s_;
    const std::string ext_;
    Random& random_;
    SiteProgress* progress_;
    const std::string folder_;
    PageNames names_;
    SiteMenu menu_;
    PageFiller filler_;
    SiteSource source_;
    int previewCount_;
    size_t previewLength_;
    std::string address_; // "{urls}": root articles keep the last one set
    int pages_ = 0;
    std::string error_;
};

bool SiteRun::read(const std::string& path, std::string& text) {
    // A read error becomes the run's error message.
    if (IoError e = readText(path, text); e.failed()) {
        error_ = ioErrorMessage(e);
        return false;
    }
    return true;
}

bool SiteRun::writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + "/" + name;
    // binary and trunc write the bytes exactly as given over any earlier file. A failed open,
    // write or close shows in the stream state checked after close().
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error_ = ioErrorMessage({path, "запись не удалась"});
        return false;
    }
    return true;
}

bool SiteRun::writePage(const std::string& stem, const std::string& title, const std::string& menu,
                        const std::string& content) {
    // The Windows-1251 stem is converted to UTF-8 for the file name, and every line end becomes CR
    // LF.
    const std::string page = filler_.fill({title, address_, menu, content});
    ++pages_;
    return writeFile(cp1251::toUtf8(stem + ext_), withCrLfLineEnds(page));
}

// Every file and folder of the template but its page goes into the site
// unchanged; symbolic links are copied as links.
bool SiteRun::copyTemplateFiles() {
    std::error_code ec;
    // A copy error is reported with the destination path. An iterator error ends the loop and is
    // reported after it with the template folder's path.
    for (fs::directory_iterator it(request_.templateFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The template page is not copied; it is filled for each page instead.
        if (name == kTemplatePage)
            continue;
        // Reserving the name keeps any page from overwriting a copied file.
        names_.reserve(nameAsText(name));
        // recursive copies whole subfolders; copy_symlinks copies links as links, not their
        // targets.
        fs::copy(it->path(), fs::path(folder_) / name,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (ec) {
            error_ = ioErrorMessage({(fs::path(folder_) / name).string(), ec.message()});
            return false;
        }
    }
    if (ec) {
        error_ = ioErrorMessage({request_.templateFolder, ec.message()});
        return false;
    }
    return true;
}

// `glmenu`'s page stems: the index, the categories, the articles of the text
// folder, then the category articles (category stem + "_" + article stem),
// each made unique.
void SiteRun::planPageNames() {
    // The index is reserved first, so a text titled "index" gets "index_2" and cannot overwrite
    // it.
    names_.reserve("index" + ext_);
    for (Category& c : source_.categories)
        c.stem = names_.take(Translit(c.name));
    for (Article& a : source_.rootArticles)
        a.stem = names_.take(Translit(a.title));
    // Category articles are named last, so root articles and categories win name clashes.
    for (Category& c : source_.categories)
        for (Article& a : c.articles)
            a.stem = names_.take(c.stem + "_" + Translit(a.title));
}

bool SiteRun::preview(const Article& article, std::string& content) {
    std::string text;
    if (!read(article.path, text))
        return false;
    // The text, with its lines joined and a final break, is cut to previewLength_ by htmlPreview,
    // followed by a link to the article's own page.
    content += heading(article.title) + htmlPreview(joinedLines(text, true), previewLength_) +
               "...<br><a href=\"" + htmlEscaped(article.stem + ext_) + "\">" +
               htmlEscaped(s_.readMore) + "</a><hr>\r";
    return true;
}

// `randomstat`: previews of distinct articles drawn at random.
bool SiteRun::randomPreviews(std::string& content) {
    std::vector<const Article*> candidates;
    for (const Article& a : source_.rootArticles)
        candidates.push_back(&a);
    for (const Category& c : source_.categories)
        for (const Article& a : c.articles)
            candidates.push_back(&a);
    // wanted never exceeds the number of articles, so the loop of distinct draws always ends; with
    // no articles, below() is never called.
    const int count = static_cast<int>(candidates.size());
    const int wanted = std::min(count, previewCount_);
    // Reseeding from the clock makes the choice differ from run to run.
    random_.reseedFromClock();
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < wanted) {
        const int draw = random_.below(count);
        if (std::find(picked.begin(), picked.end(), draw) == picked.end())
            picked.push_back(draw);
    }
    for (const int i : picked)
        if (!preview(*candidates[static_cast<size_t>(i)], content))
            return false;
    return true;
}

// `glstranica`: the index page's content.
std::string SiteRun::mainContent() {
    std::string content;
    // The index file is used only when the setting is on and a file was listed. Its lines are
    // concatenated without separators.
    if (s_.mainFromIndexFile && !source_.indexFile.empty()) {
        std::string text;
        // On a read error error_ is set and the content comes back empty.
        if (!read(source_.indexFile, text))
            return {};
        content = heading(s_.title);
        for (const std::string& line : splitLines(text))
            content += line;
        return content;
    }
    // The result is ignored here; a failed read leaves error_ set, and run() checks that.
    randomPreviews(content);
    return content;
}

bool SiteRun::writeCategory(const Category& category) {
    // This address stays set for the category's article pages written below.
    address_ = category.stem + ext_;
    std::string previews;
    // One more preview than the setting: with previewCount_ 5, up to 6 previews, or fewer when the
    // category is smaller.
    const size_t shown = std::min(category.articles.size(), static_cast<size_t>(previewCount_) + 1);
    for (size_t i = 0; i < shown; ++i)
        if (!preview(category.articles[i], previews))
            return false;
    if (!writePage(category.stem, category.name, menu_.categoryMenu(category), previews))
        return false;
    // The article menu is built once and shared by every article of the category.
    const std::string articleMenu = menu_.categoryArticleMenu(category);
    for (const Article& a : category.articles)
        if (!writeArticle(a, articleMenu))
            return false;
    return true;
}

bool SiteRun::writeArticle(const Article& article, const std::string& menu) {
    std::string text;
    if (!read(article.path, text))
        return false;
    // Article text gets no final line break, unlike previews.
    return writePage(article.stem, article.title, menu,
                     heading(article.title) + joinedLines(text, false));
}

bool SiteRun::run(int& pages, std::string& error) {
    auto fail = [&] {
        error = error_;
        return false;
    };
    if (!copyTemplateFiles())
        return fail();
    // The text folder setting is converted to a UTF-8 path before listing.
    source_ = listSiteSource(settingsPath(s_.textFolder));
    planPageNames();

    address_ = s_.siteUrl;
    const std::string content = mainContent();
    // An empty content string alone is not a failure; error_ tells the two apart.
    if (!error_.empty())
        return fail();
    if (!writePage("index", s_.title, menu_.mainMenu(source_), content))
        return fail();

    // Each loop sets its own progress range of count + 1 and reports the position before each
    // item.
    stage(static_cast<int>(source_.categories.size()) + 1);
    for (size_t k = 0; k < source_.categories.size(); ++k) {
        position(static_cast<int>(k));
        if (!writeCategory(source_.categories[k]))
            return fail();
    }
    const std::string shortMenu = menu_.shortMenu();
    stage(static_cast<int>(source_.rootArticles.size()) + 1);
    for (size_t i = 0; i < source_.rootArticles.size(); ++i) {
        position(static_cast<int>(i));
        if (!writeArticle(source_.rootArticles[i], shortMenu))
            return fail();
    }

    // The server opens the index page this site really has; PHP runs only
    // where pages hold PHP code.
    std::string htaccess = "DirectoryIndex index" + ext_ + "\r\n";
    // The PHP handler is added only where pages hold PHP: a non-HTML site or one with the link
    // client.
    if (!s_.htmlSite || s_.linkClient)
        htaccess += "AddHandler application/x-httpd-php " + ext_ + "\r\n";
    // The marker is what checkOutputFolder looks for on a later run to know the folder holds an
    // earlier site.
    if (!writeFile(".htaccess", htaccess) ||
        !writeFile(kSiteMarkerFile, "Quorvel site generator output\r\n"))
        return fail();
    pages = pages_;
    return true;
}

} // namespace

std::string settingsPath(const std::string& text) {
    return cp1251::toUtf8(text);
}

std::string templatesFolder(const std::string& dataFolder) {
    return settingsPath(generatorFolder(dataFolder)) + "templates";
}

std::vector<std::string> templateNames(const std::string& dataFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Only subfolders count as templates, sorted by bytes. A missing or unreadable folder gives a
    // shorter or empty list without an error.
    for (fs::directory_iterator it(templatesFolder(dataFolder), ec), end; !ec && it != end;
         it.increment(ec))
        if (it->is_directory(ec))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each early refusal returns before anything on disk changes.
SiteReport generateSite(const SiteRequest& request, Random& random, SiteProgress* progress) {
    const SiteSettings& s = request.settings;
    SiteReport report;
    report.outputFolder = settingsPath(s.outputFolder);
    const std::string pagePath = request.templateFolder + "/" + kTemplatePage;
    std::string templatePage;
    if (!fs::is_regular_file(pagePath)) {
        report.outcome = SiteOutcome::Refused;
        report.message = "В шаблоне нет страницы " + std::string(kTemplatePage) + ": «" + pagePath +
                         "». Сайт не создан.";
        return report;
    }
    if (IoError e = readFile(pagePath, templatePage); e.failed()) {
        report.outcome = SiteOutcome::Refused;
        report.message = ioErrorMessage(e);
        return report;
    }
    // The code is checked only when the link client is on.
    if (s.linkClient && !isValidLinkClientCode(s.linkClientCode)) {
        report.outcome = SiteOutcome::Refused;
        report.message = "Код сапе может состоять только из латинских букв, цифр и знака «_».";
        return report;
    }

    // The home and data folders refuse themselves and any folder holding them. The text folder,
    // the templates folder and the chosen template's folder also refuse every folder inside them.
    const std::vector<ProtectedFolder> guarded = {
        {request.homeFolder, "домашняя папка", false},
        {request.dataFolder, "папка данных программы", false},
        {settingsPath(s.textFolder), "папка с текстами", true},
        {templatesFolder(request.dataFolder), "папка шаблонов", true},
        {request.templateFolder, "папка шаблона", true},
    };
    const OutputFolderCheck check = checkOutputFolder(report.outputFolder, guarded);
    // A foreign folder without the user's consent gives NeedsConfirmation with the warning; a
    // later call may set replaceForeignFolder.
    if (check.state == OutputFolderState::Refused ||
        (check.state == OutputFolderState::Foreign && !request.replaceForeignFolder)) {
        report.outcome = check.state == OutputFolderState::Refused ? SiteOutcome::Refused
                                                                   : SiteOutcome::NeedsConfirmation;
        report.message = check.reason;
        return report;
    }

    SiteStaging staging;
    std::string error;
    int pages = 0;
    // Short-circuit order: commit runs only after the run succeeds. On any failure the staging
    // object's destructor removes the partly written folder, and the old output stays as it was.
    if (!staging.open(report.outputFolder, error) ||
        !SiteRun(request, templatePage, random, progress, staging.path()).run(pages, error) ||
        !staging.commit(error)) {
        report.outcome = SiteOutcome::Failed;
        report.message = error;
        return report;
    }
    report.outcome = SiteOutcome::Written;
    report.pages = pages;
    // The index page's full path, in the output folder's UTF-8 form.
    report.indexPage = (fs::path(report.outputFolder) / ("index" + s.pageExtension())).string();
    return report;
}

} // namespace quorvel
