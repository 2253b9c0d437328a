/*
 * Implements the update-check command. It validates the --url address, makes sure a Qt core
 * application exists, and fetches the page with the configured time-out. It then prints how the
 * running version compares with the one the page names.
 */
#include <QCoreApplication>
#include <QSslConfiguration>
#include <memory>

#include "cli/commands.h"
#include "cli/context.h"
#include "web/browser/programversion.h"
#include "web/browser/updatecheck.h"
#include "web/net/httpclient.h"
#include "web/net/netsettings.h"

namespace quorvel {
namespace {

// A server with a certificate of its own authority (a company's, a test's)
// is trusted when SSL_CERT_FILE names that authority's certificate, as it
// is for OpenSSL's own tools.
void trustCertificateFile() {
    const QString file = qEnvironmentVariable("SSL_CERT_FILE");
    if (file.isEmpty())
        return;
    // An empty or unset variable has already returned, so only a named file changes the default
    // configuration; this runs before the client sends, so the request sees the added authorities.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificates(file);
    QSslConfiguration::setDefaultConfiguration(config);
}

} // namespace

int runUpdateCheck(CliContext& ctx) {
    bool ok = true;
    const auto url = ctx.takeOption("--url", ok);
    if (!ok || !ctx.noUnknownOptions())
        return 2;
    if (!url || !ctx.args.empty()) {
        ctx.error("update-check needs --url URL and nothing else");
        return 2;
    }
    const QUrl pageUrl = QUrl::fromUserInput(QString::fromStdString(*url));
    // An address rejected here fails with exit code 1 before any application or network setup.
    if (const QString problem = updateAddressProblem(pageUrl); !problem.isEmpty()) {
        ctx.error(problem.toStdString());
        return 1;
    }
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        // Qt requires argc and argv to stay valid for the application's whole lifetime, hence the
        // statics; the application made here is destroyed when app leaves scope at return.
        static int argc = 1;
        static char name[] = "quorvel-cli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    trustCertificateFile();
    NetSettings net;
    net.load(ctx.settings);
    HttpRequest request = HttpRequest::get(pageUrl);
    request.timeoutMs = net.timeoutMs();
    HttpClient client;
    const VersionNumber current = *VersionNumber::parse(programVersion());
    const UpdateCheckResult result =
        judgeUpdateReply(client.sendAndWait(request), pageUrl, current);
    if (!result.ok) {
        ctx.error(result.error.toStdString());
        return 1;
    }
    ctx.out() << "current=" << current.toString().toStdString()
              << " latest=" << result.page.version.toString().toStdString()
              << " newer=" << (result.newer ? "yes" : "no") << '\n';
    return 0;
}

} // namespace quorvel
