/*
 * Implements the site command, which generates a site from a template folder, a text folder and a
 * keyword file. Settings are layered: defaults for the data folder, then setgen.ini from that
 * folder, then the context overrides, then the explicit command-line options, each layer replacing
 * earlier values. The chosen template, the keywords and a random source, seeded when a seed is
 * given, go to generateSite. On success the page count and the output folder are printed.
 */
#include <cstdlib>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/context.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "web/sitegen/sitegenerator.h"
#include "web/sitegen/sitesource.h"

namespace quorvel {
namespace {

// Maps an --emphasis name to its value. An unknown name leaves emphasis unchanged and returns
// false.
bool emphasisNamed(const std::string& name, KeywordEmphasis& emphasis) {
    if (name == "none")
        emphasis = KeywordEmphasis::None;
    else if (name == "b")
        emphasis = KeywordEmphasis::Bold;
    else if (name == "i")
        emphasis = KeywordEmphasis::Italic;
    else if (name == "u")
        emphasis = KeywordEmphasis::Underline;
    else if (name == "random")
        emphasis = KeywordEmphasis::RandomTag;
    else
        return false;
    return true;
}

} // namespace

int runSite(CliContext& ctx) {
    bool ok = true;
    const auto templateName = ctx.takeOption("--template", ok);
    const auto texts = ctx.takeOption("--texts", ok);
    const auto keywords = ctx.takeOption("--keywords", ok);
    const auto out = ctx.takeOption("--out", ok);
    const auto title = ctx.takeOption("--title", ok);
    const auto url = ctx.takeOption("--url", ok);
    const auto emphasis = ctx.takeOption("--emphasis", ok);
    const bool php = ctx.takeFlag("--php");
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    if (!ctx.args.empty()) {
        ctx.error("site takes no arguments besides its options");
        return 2;
    }

    SiteRequest request;
    request.dataFolder = ctx.dataFolder;
    const char* home = std::getenv("HOME");
    // When HOME is unset, homeFolder is left empty.
    request.homeFolder = home ? home : "";
    SiteSettings& s = request.settings;
    s = SiteSettings::defaults(cp1251::fromUtf8(ctx.dataFolder));
    Settings stored;
    if (IoError e = stored.load(ctx.dataFolder + "/setgen.ini"); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    s.load(stored);
    Settings overrides;
    // The overrides are gathered into their own Settings so that s.load applies them the same way
    // as the stored file, after it.
    for (const auto& [key, value] : ctx.overrides)
        overrides.writeString(key, cp1251::fromUtf8(value));
    s.load(overrides);
    if (texts)
        s.textFolder = cp1251::fromUtf8(*texts);
    if (keywords)
        s.keywordFile = cp1251::fromUtf8(*keywords);
    if (out)
        s.outputFolder = cp1251::fromUtf8(*out);
    if (title)
        s.title = cp1251::fromUtf8(*title);
    if (url)
        s.siteUrl = cp1251::fromUtf8(*url);
    // --php switches off the HTML site. Without the flag, the stored choice stands.
    if (php)
        s.htmlSite = false;
    if (emphasis && !emphasisNamed(*emphasis, request.emphasis)) {
        ctx.error("--emphasis wants none, b, i, u or random, got '" + *emphasis + "'");
        return 2;
    }

    std::string chosen;
    if (templateName) {
        chosen = *templateName;
    } else if (const auto names = templateNames(ctx.dataFolder); !names.empty()) {
        chosen = names.front();
    }
    // The name must be a single folder name. Empty names, names containing "/", and "." or ".."
    // are refused, so the joined path is always one entry directly under the templates folder.
    if (chosen.empty() || chosen.find('/') != std::string::npos || chosen == "." ||
        chosen == "..") {
        ctx.error("no template: give --template NAME, a folder of " +
                  templatesFolder(ctx.dataFolder));
        return 1;
    }
    request.templateFolder = templatesFolder(ctx.dataFolder) + "/" + chosen;

    const std::string keywordFile = settingsPath(s.keywordFile);
    // A missing keyword file is not an error; request.keywords then stays empty.
    if (fileExists(keywordFile)) {
        std::string text;
        if (IoError e = readText(keywordFile, text); e.failed()) {
            ctx.error("cannot read " + e.path + ": " + e.reason);
            return 1;
        }
        request.keywords = splitLines(text);
    }

    Random random;
    if (ctx.seed)
        random.setSeed(*ctx.seed);
    const SiteReport report = generateSite(request, random);
    if (report.outcome != SiteOutcome::Written) {
        std::string message = report.message;
        // The command line offers no confirmation step, so the user is told to empty the folder or
        // choose another one.
        if (report.outcome == SiteOutcome::NeedsConfirmation)
            message += " Empty it yourself or choose another folder.";
        ctx.error(message);
        return 1;
    }
    ctx.out() << "pages=" << report.pages << "\n" << report.outputFolder << "\n";
    return 0;
}

} // namespace quorvel
