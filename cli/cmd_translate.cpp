/*
 * Implements the translate command in two modes. Without an output option, it translates one file
 * or standard input through TextTranslation and prints the result. With --out, --same-folder or
 * --replace, it hands every named file to BatchTranslation and prints one status line per file.
 * Both modes start an asynchronous job and block in a local QEventLoop until a signal quits it.
 * The service is web or apertium, chosen by --service or the stored settings.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <iostream>
#include <iterator>
#include <memory>

#include "cli/commands.h"
#include "cli/context.h"
#include "cli/qtapplication.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "services/translation/batchtranslation.h"
#include "services/translation/languages.h"
#include "services/translation/texttranslation.h"
#include "services/translation/translatedfile.h"
#include "services/translation/translationservice.h"
#include "services/translation/translationsettings.h"
#include "services/translation/translatorchoice.h"
#include "web/net/httpclient.h"

namespace quorvel {
namespace {

// Prints the translation of FILE or standard input.
int translateText(CliContext& ctx, TranslationService& service, const QString& from,
                  const QString& to) {
    std::string bytes;
    const std::string input = ctx.args.empty() ? "-" : ctx.args[0];
    // "-" reads all of standard input as raw bytes.
    if (input == "-") {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (IoError e = readFile(input, bytes); e.failed()) {
        ctx.error("cannot read " + e.path + ": " + e.reason);
        return 1;
    }
    TextFileCoding coding;
    const QString text = decodeTextFile(bytes, coding);

    TextTranslation translation(service);
    QEventLoop loop;
    QString result, failure;
    // Both handlers quit the same loop, so whichever signal arrives first decides between printing
    // the result and reporting the failure.
    QObject::connect(&translation, &TextTranslation::finished, &loop, [&](const QString& t) {
        result = t;
        loop.quit();
    });
    QObject::connect(&translation, &TextTranslation::failed, &loop, [&](const QString& why) {
        failure = why;
        loop.quit();
    });
    translation.start(text, from, to);
    loop.exec();
    if (!failure.isEmpty()) {
        ctx.error(failure.toStdString());
        return 1;
    }
    // A non-empty result is made to end with a newline; an empty one prints nothing.
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    const std::string utf8 = result.toStdString();
    ctx.out() << (ctx.cp1251Output ? cp1251::fromUtf8(utf8) : utf8);
    return 0;
}

// Translates every FILE into its output file as the batch window does,
// printing each list line as it ends up.
int translateFiles(CliContext& ctx, TranslationService& service, BatchTranslationOptions options) {
    QStringList lines;
    for (const std::string& path : ctx.args)
        lines << QString::fromStdString(path);
    BatchTranslation batch(service);
    QEventLoop loop;
    QString failure;
    // The list starts as the file paths, and each lineChanged replaces the entry at index. A file
    // that never reports keeps its path as its line.
    QObject::connect(&batch, &BatchTranslation::lineChanged,
                     [&](int index, const QString& line) { lines[index] = line; });
    QObject::connect(&batch, &BatchTranslation::finished, &loop, [&](const QString& error) {
        failure = error;
        loop.quit();
    });
    batch.start(lines, options);
    loop.exec();
    // The list is printed even when the batch failed, and the error follows on the error stream.
    for (const QString& line : lines)
        ctx.out() << line.toStdString() << '\n';
    if (!failure.isEmpty()) {
        ctx.error(failure.toStdString());
        return 1;
    }
    return 0;
}

} // namespace

int runTranslate(CliContext& ctx) {
    bool ok = true;
    const auto from = ctx.takeOption("--from", ok);
    const auto to = ctx.takeOption("--to", ok);
    const auto serviceName = ctx.takeOption("--service", ok);
    const auto host = ctx.takeOption("--host", ok);
    const auto outFolder = ctx.takeOption("--out", ok);
    const bool sameFolder = ctx.takeFlag("--same-folder");
    const bool replace = ctx.takeFlag("--replace");
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    if (!from || !to) {
        ctx.error("translate needs --from CODE and --to CODE");
        return 2;
    }
    if (!languages::isKnownCode(QString::fromStdString(*from), true) ||
        !languages::isKnownCode(QString::fromStdString(*to), false)) {
        ctx.error("unknown language code (see the list in --help)");
        return 2;
    }
    if (serviceName && *serviceName != "web" && *serviceName != "apertium") {
        ctx.error("--service wants web or apertium");
        return 2;
    }
    // At most one output choice may be given; zero means print to standard output.
    const int outputs = (outFolder ? 1 : 0) + (sameFolder ? 1 : 0) + (replace ? 1 : 0);
    if (outputs > 1) {
        ctx.error("choose one of --out DIR, --same-folder and --replace");
        return 2;
    }
    // Printing mode handles a single input, either a file or standard input.
    if (outputs == 0 && ctx.args.size() > 1) {
        ctx.error("translate prints one FILE or -; give --out, --same-folder or --replace "
                  "for several");
        return 2;
    }
    // File output needs real file names, since standard input has no file to write beside or
    // replace.
    if (outputs == 1 && (ctx.args.empty() || ctx.args[0] == "-")) {
        ctx.error("translating into files needs FILE names");
        return 2;
    }

    const auto app = ensureQtApplication();
    // --host is written into the context settings before they are loaded, so both
    // TranslationSettings and makeTranslator see it.
    if (host)
        ctx.settings.writeString("perevodhost", *host);
    TranslationSettings settings;
    settings.load(ctx.settings);
    // --service takes precedence over the stored service. Any kind other than "apertium" selects
    // the web translator.
    const std::string kind = serviceName ? *serviceName : settings.service;
    HttpClient client;
    const std::unique_ptr<TranslationService> service = makeTranslator(
        kind == "apertium" ? TranslatorKind::Apertium : TranslatorKind::Web, client, ctx.settings);
    if (outputs == 0)
        return translateText(ctx, *service, QString::fromStdString(*from),
                             QString::fromStdString(*to));

    BatchTranslationOptions options;
    // With exactly one output option set, the case that is neither --same-folder nor --replace is
    // --out, so ToFolder always has a folder.
    options.output = sameFolder ? OutputChoice::SameFolder
                     : replace  ? OutputChoice::ReplaceFiles
                                : OutputChoice::ToFolder;
    if (outFolder)
        options.outputFolder = *outFolder;
    options.from = QString::fromStdString(*from);
    options.to = QString::fromStdString(*to);
    return translateFiles(ctx, *service, options);
}

} // namespace quorvel
