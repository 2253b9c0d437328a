/*
 * Drives an audit run as a chain of event-loop steps. start snapshots the ticked ids. nextSite
 * takes the next site that is still ticked and stamps its date and time. nextCheck skips disabled
 * checks and starts the pause, which pauseStep counts down one timer step at a time. query sends
 * one request, and replied stores the reading and goes back to nextCheck. Each step looks the row
 * up again by id because rows may be sorted or removed in between; a missing row moves on to the
 * next site. stop ends every path.
 */
#include "web/audit/auditrun.h"

#include "engine/text/cp1251.h"
#include "web/audit/auditcounts.h"
#include "web/audit/audittable.h"
#include "web/audit/replyreaders.h"
#include "web/net/httpcall.h"
#include "web/net/httpclient.h"

namespace quorvel {
namespace {

// The browser the services are asked as, and what it accepts.
constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows; U; Windows NT 5.1; ru; rv:1.9.0.10) Gecko/2009042316 Firefox/3.0.10";

// The column that shows "проверка" while a check runs.
int checkColumn(AuditCheck check) {
    // Tic's progress shows in the catalogue column, though its reading fills the tic field too; a
    // value outside the enum falls back to the address column.
    switch (check) {
    case AuditCheck::Tic:
        return kCatalogue;
    case AuditCheck::Pr:
        return kPr;
    case AuditCheck::Yandex:
        return kYandex;
    case AuditCheck::Dmoz:
        return kDmoz;
    case AuditCheck::Google:
        return kGoogle;
    }
    return kAddress;
}

QString fromText(const std::string& cp1251Text) {
    return QString::fromStdString(cp1251::toUtf8(cp1251Text));
}

} // namespace

QUrl auditQueryUrl(std::string host, AuditCheck check, std::string_view address) {
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    // The query is already percent-encoded, so it is parsed as encoded text rather than being
    // encoded again.
    return QUrl::fromEncoded(
        QByteArray::fromStdString(host + checkQuery(check, siteDomain(address))), QUrl::StrictMode);
}

AuditRun::AuditRun(AuditTable& table, QObject* parent)
    : QObject(parent), table_(table), client_(new HttpClient(this)) {
    client_->setUserAgent(kUserAgent);
    // Single-shot: pauseStep restarts the timer for each step, which lets it update the status
    // every second.
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, &AuditRun::pauseStep);
}

void AuditRun::start() {
    if (running_)
        return;
    running_ = true;
    canceled_ = false;
    // The queue is a snapshot of the ids ticked now; ticks changed later are checked again in
    // nextSite.
    queue_ = table_.tickedIds();
    nextInQueue_ = 0;
    // site_ stays 0 until a site is taken, and stop restores date and time only for a nonzero
    // site_.
    site_ = 0;
    nextSite();
}

void AuditRun::cancel() {
    // A second cancel, or one with no run going on, does nothing.
    if (!running_ || canceled_)
        return;
    canceled_ = true;
    if (call_) {
        // The call reports back as canceled; the run ends there.
        call_->cancel();
        return;
    }
    // Without a request, the run is in a pause; stopping the timer keeps pauseStep from firing
    // after the run has ended.
    pause_.stop();
    stop(QString());
}

void AuditRun::nextSite() {
    while (nextInQueue_ < queue_.size()) {
        // The position advances before the row is checked, so a skipped id is never revisited.
        const int id = queue_[nextInQueue_++];
        const int row = table_.rowOf(id);
        // A row the user has unticked meanwhile is left out.
        if (row < 0 || !table_.row(row).ticked)
            continue;
        site_ = id;
        SiteRecord& site = table_.row(row).site;
        // The old index fields are kept for the change shown after the Yandex and Google checks.
        // The old date and time are kept so that stop can put them back if this site's checks do
        // not finish.
        previousYandex_ = site.fields[kYandex];
        previousGoogle_ = site.fields[kGoogle];
        previousDate_ = site.fields[kDate];
        previousTime_ = site.fields[kTime];
        const QDateTime now = now_();
        site.fields[kDate] = now.date().toString(Qt::ISODate).toStdString();
        site.fields[kTime] = now.time().toString(QStringLiteral("HH:mm:ss")).toStdString();
        checkIndex_ = 0;
        emit siteStarted(id);
        emit rowChanged(id);
        nextCheck();
        return;
    }
    stop(QString());
}

void AuditRun::nextCheck() {
    // Disabled checks are skipped; when none is left, checkIndex_ equals the array's size.
    while (checkIndex_ < kAuditChecks.size() && !settings_.isEnabled(kAuditChecks[checkIndex_]))
        ++checkIndex_;
    const int row = table_.rowOf(site_);
    if (row < 0) {
        nextSite();
        return;
    }
    if (checkIndex_ == kAuditChecks.size()) {
        // A site whose checks are all done is unticked, so the next start leaves it out.
        table_.row(row).ticked = false;
        emit rowChanged(site_);
        nextSite();
        return;
    }
    // Post-increment: checkIndex_ now names the check after this one.
    check_ = kAuditChecks[checkIndex_++];
    emit checkStarted(site_, checkColumn(check_),
                      QString::fromUtf8(checkTitle(check_).data(), checkTitle(check_).size()));
    // A negative pause skips pauseStep altogether. A pause of 0 still passes through it once,
    // showing "Пауза: 0" before the query.
    if (settings_.pauseSeconds < 0) {
        query();
        return;
    }
    pauseLeft_ = settings_.pauseSeconds;
    pauseStep();
}

void AuditRun::pauseStep() {
    emit statusChanged(QStringLiteral("Пауза: %1").arg(pauseLeft_));
    // Post-decrement: with pauseLeft_ 2 the status shows 2, 1 and 0, and two timer steps run
    // before the query goes out.
    if (pauseLeft_-- > 0)
        pause_.start(pauseStepMs_);
    else
        query();
}

void AuditRun::query() {
    const int row = table_.rowOf(site_);
    // The row may have been removed during the pause.
    if (row < 0) {
        nextSite();
        return;
    }
    emit statusChanged(QString::fromUtf8(checkTitle(check_).data(), checkTitle(check_).size()));
    HttpRequest request = HttpRequest::get(
        auditQueryUrl(settings_.host(check_), check_, table_.row(row).site.address()));
    request.timeoutMs = timeoutMs_;
    request.headers = {
        {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
        {"Accept-Language", "ru,en-us;q=0.7,en;q=0.3"},
        {"Accept-Charset", "windows-1251,utf-8;q=0.7,*;q=0.7"}};
    // call_ is a QPointer, so it clears itself if the call object is destroyed; cancel() uses it
    // to tell whether a request is in flight.
    call_ = client_->send(request);
    connect(call_, &HttpCall::finished, this, &AuditRun::replied);
}

void AuditRun::replied(const HttpResult& result) {
    // Cleared first, so a later cancel does not try to cancel a call that has already finished.
    call_ = nullptr;
    // A cancel during the request ends with an empty error. Any failed request ends the whole run
    // with the client's error, so the remaining checks and sites are not made.
    if (canceled_ || !result.ok()) {
        stop(canceled_ ? QString() : result.error);
        return;
    }
    storeReading(decodeReply(result.body.toStdString()));
    emit rowChanged(site_);
    nextCheck();
}

void AuditRun::storeReading(const std::string& page) {
    const int row = table_.rowOf(site_);
    // When the row is gone the reading is dropped, and nextCheck then moves on to the next site.
    if (row < 0)
        return;
    SiteRecord& site = table_.row(row).site;
    switch (check_) {
    case AuditCheck::Tic: {
        emit ticPageRead(fromText(page));
        const TicReading reading = readTicPage(page, siteDomain(site.address()));
        site.fields[kTic] = reading.tic;
        site.fields[kCatalogue] = reading.catalogue;
        break;
    }
    case AuditCheck::Pr:
        site.fields[kPr] = readPrPage(page);
        break;
    case AuditCheck::Dmoz:
        site.fields[kDmoz] = readDmozPage(page);
        break;
    case AuditCheck::Yandex:
    case AuditCheck::Google: {
        const bool yandex = check_ == AuditCheck::Yandex;
        // The comparison uses the field saved when the site started. A previous "200(+50)" reads
        // as 200, so a count of 180 gives "180(-20)".
        const std::string& previous = yandex ? previousYandex_ : previousGoogle_;
        const std::optional<long long> count = yandex ? readYandexPage(page) : readGooglePage(page);
        site.fields[yandex ? kYandex : kGoogle] =
            count ? indexWithChange(*count, star(previous)) : indexUnknown(previous);
        break;
    }
    }
}

void AuditRun::stop(const QString& error) {
    // Only a cancel or an error counts as interrupted; after the last site the date and time stay
    // as stamped.
    const bool ended = canceled_ || !error.isEmpty();
    // A check that did not come to its end leaves the site as it was
    // before the run reached it; its earlier checks keep their results.
    if (ended && site_ != 0) {
        const int row = table_.rowOf(site_);
        if (row >= 0) {
            table_.row(row).site.fields[kDate] = previousDate_;
            table_.row(row).site.fields[kTime] = previousTime_;
            emit rowChanged(site_);
        }
    }
    running_ = false;
    // canceled_ is read before it is reset so that finished reports it. running_ and canceled_ are
    // both reset before the signal, so a slot may call start again.
    const bool canceled = canceled_;
    canceled_ = false;
    emit finished(error, canceled);
}

} // namespace quorvel
