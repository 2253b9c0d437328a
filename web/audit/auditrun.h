#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "web/audit/auditcheck.h"
#include "web/audit/auditsettings.h"

namespace quorvel {

class AuditTable;
class HttpCall;
class HttpClient;
struct HttpResult;

// The address of a check's query for a site at a service's host (scheme,
// host and port; a final "/" does not matter).
QUrl auditQueryUrl(std::string host, AuditCheck check, std::string_view address);

// One audit run over the ticked sites of a table, on the event loop: for
// each site the enabled checks, each after its pause, one request at a time.
// Results go to the row of their site by its id, so the table may be sorted
// meanwhile. cancel() stops the pause or the request in progress at once;
// the current check's site gets its previous date and time back, and
// finished() tells when the run has really ended.
class AuditRun : public QObject {
    Q_OBJECT
  public:
    explicit AuditRun(AuditTable& table, QObject* parent = nullptr);

    void setSettings(const AuditSettings& settings) { settings_ = settings; }
    // The length of one pause step; a second unless a test wants it shorter.
    void setPauseStepMs(int ms) { pauseStepMs_ = ms; }
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    // Where the date and time of a check come from.
    void setClock(std::function<QDateTime()> now) { now_ = std::move(now); }

    bool running() const { return running_; }

  public slots:
    // Audits the ticked rows in table order; nothing when a run is going on.
    void start();
    void cancel();

  signals:
    void siteStarted(int id);
    // A check begins: its column (a SiteField) shows "проверка" until the
    // row changes, and the progress caption is its title.
    void checkStarted(int id, int column, const QString& title);
    void statusChanged(const QString& status);
    void rowChanged(int id);
    // The citation-index page as read, for the debug pane.
    void ticPageRead(const QString& page);
    // The run has ended: error is the reason it stopped early (empty after
    // the last site and after cancel()).
    void finished(const QString& error, bool canceled);

  private:
    void nextSite();
    void nextCheck();
    void pauseStep();
    void query();
    void replied(const HttpResult& result);
    void storeReading(const std::string& page);
    void stop(const QString& error);

    AuditTable& table_;
    HttpClient* client_;
    AuditSettings settings_;
    int pauseStepMs_ = 1000;
    int timeoutMs_ = 30000;
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };

    bool running_ = false;
    bool canceled_ = false;
    std::vector<int> queue_;
    size_t nextInQueue_ = 0;
    int site_ = 0;          // the id of the site being checked
    size_t checkIndex_ = 0; // the next check of kAuditChecks
    AuditCheck check_ = AuditCheck::Tic;
    std::string previousYandex_, previousGoogle_, previousDate_, previousTime_;
    QTimer pause_;
    int pauseLeft_ = 0;
    QPointer<HttpCall> call_;
};

} // namespace quorvel
