#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include "web/browser/updatepage.h"
#include "web/browser/versionnumber.h"
#include "web/net/httprequest.h"

namespace quorvel {

class HttpCall;
class HttpClient;

// How an update check ended: the page read (ok), or a Russian message.
// newer tells whether the page's version is newer than the running one.
struct UpdateCheckResult {
    bool ok = false;
    QString error;
    UpdatePage page;
    bool newer = false;
};

// Why an address cannot serve as the update page (empty when it can): only
// https is asked, so that nobody on the way can offer a false download.
QString updateAddressProblem(const QUrl& pageUrl);

// Reads the reply of the update page against the running version.
UpdateCheckResult judgeUpdateReply(const HttpResult& reply, const QUrl& pageUrl,
                                   const VersionNumber& current);

// One update check on its way through the program's HTTP client. finished()
// comes exactly once, from the event loop, also for an address refused at
// once.
class UpdateCheck : public QObject {
    Q_OBJECT
  public:
    UpdateCheck(HttpClient& client, QObject* parent = nullptr);

    // Asks the update page; a check still running is dropped.
    void start(const QUrl& pageUrl, const VersionNumber& current, int timeoutMs);
    bool running() const { return running_; }

  signals:
    void finished(const quorvel::UpdateCheckResult& result);

  private:
    HttpClient& client_;
    QPointer<HttpCall> call_;
    bool running_ = false;
};

} // namespace quorvel
