/*
 * Runs the chosen site checks on one group's sites and prints the result as a tab-separated table.
 * runAudit reads the stored audit settings, lets --check override which checks are on, finds the
 * group by name and reads its site file into an AuditTable. AuditRun then works through the table
 * inside a local event loop that ends on its finished signal. The site file is written back before
 * the table is printed, and a failure reported by the run gives status 1 only after both.
 */
#include <QEventLoop>
#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/qtapplication.h"
#include "engine/text/cp1251.h"
#include "web/audit/auditrun.h"
#include "web/audit/audittable.h"
#include "web/audit/grouplist.h"
#include "web/net/netsettings.h"

namespace quorvel {
namespace {

// The column captions, in field order.
constexpr const char* kCaptions[kSiteFieldCount] = {"Сайт",   "ТИЦ",    "Каталог", "PR",   "Dmoz",
                                                    "Яндекс", "Google", "Дата",    "Время"};

// Switches the checks named in a comma-separated list on and the others off;
// false for an unknown name.
bool chooseChecks(const std::string& list, AuditSettings& settings, std::string& unknown) {
    // Every check is switched off first, so only the named ones end up on; an empty list gives no
    // names and so leaves all checks off and returns true.
    settings.enabled.fill(false);
    std::stringstream names(list);
    std::string name;
    while (std::getline(names, name, ',')) {
        bool known = false;
        // The loop does not stop at the first match, so every check whose name equals the given
        // one is switched on.
        for (AuditCheck check : kAuditChecks)
            if (checkName(check) == name) {
                settings.enabled[static_cast<int>(check)] = true;
                known = true;
            }
        // The first unknown name ends the parse; checks enabled before it stay set, but the caller
        // then returns 2 without using them.
        if (!known) {
            unknown = name;
            return false;
        }
    }
    return true;
}

void printTable(CliContext& ctx, const AuditTable& table) {
    std::string header;
    for (const char* caption : kCaptions)
        header += (header.empty() ? "" : "\t") + w1251(caption);
    ctx.println(header);
    for (int row = 0; row < table.size(); ++row) {
        std::string line;
        for (int field = 0; field < kSiteFieldCount; ++field) {
            std::string value = table.row(row).site.fields[field];
            // A tab inside a value would add a column, so it becomes a space and each row keeps
            // exactly kSiteFieldCount fields.
            for (char& c : value)
                if (c == '\t')
                    c = ' ';
            line += (field == 0 ? "" : "\t") + value;
        }
        ctx.println(line);
    }
}

} // namespace

int runAudit(CliContext& ctx) {
    bool ok = true;
    const auto checks = ctx.takeOption("--check", ok);
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    if (ctx.args.size() != 1) {
        ctx.error("audit wants one GROUP");
        return 2;
    }
    const std::string folder = auditFolder(ctx.dataFolder);
    std::error_code ec;
    // The error_code form keeps a failure here from throwing; it is not reported at this point.
    std::filesystem::create_directories(folder, ec);
    Settings stored;
    if (IoError e = stored.load(auditSettingsPath(ctx.dataFolder)); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    AuditSettings settings;
    settings.load(stored);
    std::string unknown;
    // Without --check the checks stored in the settings are used unchanged.
    if (checks && !chooseChecks(*checks, settings, unknown)) {
        ctx.error("unknown check '" + unknown + "' (tic, pr, dmoz, yandex, google)");
        return 2;
    }

    GroupList groups;
    if (IoError e = groups.load(folder); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    groups.ensureOne();
    // The group name is typed in UTF-8 and looked up converted to Windows-1251; a negative index
    // means no such group.
    const int group = groups.find(cp1251::fromUtf8(ctx.args[0]));
    if (group < 0) {
        ctx.error("no site group '" + ctx.args[0] + "' in " + groupListPath(folder));
        return 1;
    }
    const std::string siteFile = siteFilePath(folder, groups.groups()[group].stem);
    std::vector<SiteRecord> sites;
    if (IoError e = readSiteFile(siteFile, sites); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }

    const auto app = ensureQtApplication();
    AuditTable table;
    table.setSites(sites);
    table.tickAll();
    AuditRun run(table);
    run.setSettings(settings);
    NetSettings net;
    net.load(ctx.settings);
    run.setTimeoutMs(net.timeoutMs());
    QEventLoop loop;
    QString failure;
    // Only the error text is kept; an empty one means the run ended without a failure.
    QObject::connect(&run, &AuditRun::finished, &loop, [&](const QString& error, bool) {
        failure = error;
        loop.quit();
    });
    // Started from the loop, so that a run that ends at once still ends it.
    QMetaObject::invokeMethod(&run, &AuditRun::start, Qt::QueuedConnection);
    loop.exec();

    // The file is written even after a failed run, so what the run gathered is kept; the failure
    // is reported after the table.
    if (IoError e = writeSiteFile(siteFile, table.sites()); e.failed()) {
        ctx.error("cannot write " + e.path + ": " + e.reason);
        return 1;
    }
    printTable(ctx, table);
    if (!failure.isEmpty()) {
        ctx.error(failure.toStdString());
        return 1;
    }
    return 0;
}

} // namespace quorvel
