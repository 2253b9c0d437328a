/*
 * Implements the parse command, which downloads pages and saves the text between a start and an
 * end marker. Addresses come from the arguments plus, with --take, the same-site links collected
 * from one address or an address range. With --take and no markers, the collected list is only
 * printed. Otherwise a ParserRun processes the list while a local QEventLoop waits for its
 * finished signal, and pageDone prints one "ok" or "failed" line per page. The timeout comes from
 * the stored network settings.
 */
#include <QEventLoop>
#include <iostream>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/qtapplication.h"
#include "engine/text/cp1251.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"
#include "web/parser/addressrange.h"
#include "web/parser/linkcollector.h"
#include "web/parser/pagerequest.h"
#include "web/parser/parserrun.h"
#include "web/text/pagedecoding.h"

namespace quorvel {
namespace {

// A line for standard output, in UTF-8 or, with --cp1251, Windows-1251.
void printLine(CliContext& ctx, const QString& line) {
    // The newline is added before conversion, so the Windows-1251 output gets the same line
    // ending.
    const std::string utf8 = line.toStdString() + "\n";
    ctx.out() << (ctx.cp1251Output ? cp1251::fromUtf8(utf8) : utf8);
}

// «Взять» without a browser: the same-site links of the page, or of each
// page of its range, read from the HTML. False (reported) when a page
// cannot be had.
bool takeLinks(CliContext& ctx, HttpClient& client, const QString& address, bool htmOnly,
               int timeoutMs, QStringList& lines) {
    // An empty list means the [a..b] range in the address could not be used.
    const QStringList pages = rangeAddresses(address);
    if (pages.isEmpty()) {
        ctx.error("--take: the range [a..b] needs whole numbers with a <= b");
        return false;
    }
    const QString prefix = sitePrefix(address);
    if (prefix.isEmpty()) {
        ctx.error("--take needs an address beginning with http:// or https://");
        return false;
    }
    // The first page that cannot be fetched stops the loop. Links gathered from earlier pages stay
    // in lines, but the caller exits with 1.
    for (const QString& page : pages) {
        const HttpResult reply = client.sendAndWait(pageRequest(QUrl(page), timeoutMs));
        if (!reply.ok()) {
            ctx.error(page.toStdString() + ": " + reply.error.toStdString());
            return false;
        }
        const std::string html =
            decodePage(std::string_view(reply.body.constData(), reply.body.size()),
                       reply.contentType.toStdString());
        addSiteLinks(lines, pageLinks(html, reply.finalUrl), prefix, htmOnly);
    }
    return true;
}

} // namespace

int runParse(CliContext& ctx) {
    bool ok = true;
    const auto start = ctx.takeOption("--start", ok);
    const auto end = ctx.takeOption("--end", ok);
    const auto out = ctx.takeOption("--out", ok);
    const auto prefix = ctx.takeOption("--prefix", ok);
    const auto take = ctx.takeOption("--take", ok);
    const bool includeStart = ctx.takeFlag("--include-start");
    const bool includeEnd = ctx.takeFlag("--include-end");
    const bool textOnly = ctx.takeFlag("--text-only");
    const bool htmOnly = ctx.takeFlag("--htm-only");
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    // List-only mode needs --take with neither marker. If --take is given with just one marker,
    // both markers are still demanded.
    const bool listOnly = take && !start && !end;
    if (!listOnly && (!start || !end || start->empty() || end->empty())) {
        ctx.error("parse needs --start TEXT and --end TEXT");
        return 2;
    }
    // With --take, the address list may come entirely from the collected links, so URL arguments
    // become optional.
    if (!listOnly && ctx.args.empty() && !take) {
        ctx.error("parse needs at least one URL (or --take ADDRESS)");
        return 2;
    }

    const auto app = ensureQtApplication();
    NetSettings net;
    net.load(ctx.settings);
    HttpClient client;
    QStringList lines;
    for (const std::string& url : ctx.args)
        lines << QString::fromStdString(url);
    if (take &&
        !takeLinks(ctx, client, QString::fromStdString(*take), htmOnly, net.timeoutMs(), lines))
        return 1;
    if (listOnly) {
        for (const QString& line : lines)
            if (!line.isEmpty())
                printLine(ctx, line);
        return 0;
    }

    ParserRun::Job job;
    job.cut.startMarker = cp1251::fromUtf8Carrying(*start);
    job.cut.endMarker = cp1251::fromUtf8Carrying(*end);
    job.cut.includeStart = includeStart;
    job.cut.includeEnd = includeEnd;
    job.cut.textOnly = textOnly;
    job.output.folder = cp1251::fromUtf8(out ? *out : ".");
    if (prefix)
        job.output.prefix = cp1251::fromUtf8(*prefix);
    // Pages are fetched without a pause between them.
    job.pauseMs = 0;
    job.timeoutMs = net.timeoutMs();

    ParserRun run(client);
    QEventLoop loop;
    // A page that was not saved makes the exit code 1 even when the run ends without an error. A
    // run-level error is reported instead and also exits with 1.
    int failed = 0;
    QString failure;
    QObject::connect(&run, &ParserRun::pageDone, [&](int, const PageResult& page) {
        if (page.kind == PageResult::Kind::Skipped && page.address.isEmpty())
            return; // the blank lines «Взять» puts between pages
        if (page.saved()) {
            printLine(ctx, QStringLiteral("ok ") + page.file);
        } else {
            ++failed;
            printLine(ctx, QStringLiteral("failed %1: %2").arg(page.address, page.reason));
        }
    });
    QObject::connect(&run, &ParserRun::finished, [&](bool, const QString& error) {
        failure = error;
        loop.quit();
    });
    // Both signals are connected before start, and exec blocks until the finished handler quits
    // the loop.
    run.start(lines, job);
    loop.exec();
    if (!failure.isEmpty()) {
        ctx.error(failure.toStdString());
        return 1;
    }
    return failed > 0 ? 1 : 0;
}

} // namespace quorvel
