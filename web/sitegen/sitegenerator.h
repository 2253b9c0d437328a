#pragma once

#include <string>
#include <vector>

#include "web/sitegen/pagefiller.h"
#include "web/sitegen/sitesettings.h"

namespace quorvel {

class Random;

// What a run needs besides the settings.
struct SiteRequest {
    SiteSettings settings;
    std::string templateFolder;        // the chosen template (file-system path)
    std::vector<std::string> keywords; // Windows-1251 lines, empty ones allowed
    KeywordEmphasis emphasis = KeywordEmphasis::RandomTag;
    std::string dataFolder;
    std::string homeFolder;
    // The user agreed to replace an output folder that holds other files.
    bool replaceForeignFolder = false;
};

enum class SiteOutcome {
    Written,
    Refused,           // a check failed before anything was touched
    NeedsConfirmation, // the output folder holds other files
    Failed,            // reading or writing failed; the old site is intact
};

struct SiteReport {
    SiteOutcome outcome = SiteOutcome::Failed;
    std::string message; // UTF-8
    int pages = 0;
    std::string outputFolder; // file-system path
    std::string indexPage;    // file-system path of the index page
};

// Progress of a run: items done out of a maximum, per stage.
class SiteProgress {
  public:
    virtual ~SiteProgress() = default;
    virtual void stage(int maximum) = 0;
    virtual void position(int done) = 0;
};

// Generates the whole site: checks the template page, the link client's
// code and the output folder first, then writes the template's files, the
// index, category and article pages and ".htaccess" into a staging folder
// and swaps it in for the output folder.
SiteReport generateSite(const SiteRequest& request, Random& random,
                        SiteProgress* progress = nullptr);

// The templates folder of a data folder and the names of its templates (its
// subfolders, in name order): `loadkatalog`.
std::string templatesFolder(const std::string& dataFolder);
std::vector<std::string> templateNames(const std::string& dataFolder);

// The name of a template's page file.
inline constexpr const char* kTemplatePage = "index.htm";

// A path from the settings (Windows-1251) as a file-system path.
std::string settingsPath(const std::string& text);

} // namespace quorvel
