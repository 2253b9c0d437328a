/*
 * Drives one parser run as a chain of event-loop steps: start() arms a zero-length timer, next()
 * reports lines that are not addresses and sends one request, fetched() turns the reply into a
 * PageResult through parsed(), and done() reports it and re-arms the timer with the pause. index_
 * is the line being worked on and call_ the request in flight; stopped_ makes the next step end
 * the run. end() is the one exit, and its running_ check lets finished() fire once per run.
 */
#include "web/parser/parserrun.h"

#include "engine/text/cp1251.h"
#include "web/net/httpcall.h"
#include "web/net/httpclient.h"
#include "web/parser/fragmentcutter.h"
#include "web/parser/linkcollector.h"
#include "web/parser/outputfiles.h"
#include "web/parser/pagerequest.h"
#include "web/text/pagedecoding.h"

namespace quorvel {
namespace {

QString fromEngineText(const std::string& text) {
    return QString::fromStdString(cp1251::toUtf8(text));
}

QString connectionError() {
    return QStringLiteral("Ошибка...соединения");
}

} // namespace

ParserRun::ParserRun(HttpClient& client, QObject* parent) : QObject(parent), client_(client) {
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, &ParserRun::next);
}

void ParserRun::start(const QStringList& lines, const Job& job) {
    if (running_)
        return;
    running_ = true;
    stopped_ = false;
    lines_ = lines;
    job_ = job;
    index_ = -1;
    // From the event loop, so that every run ends the same way.
    pause_.start(0);
}

void ParserRun::stop() {
    if (!running_ || stopped_)
        return;
    stopped_ = true;
    pause_.stop();
    // call_ is set only while a request is in flight; fetched() clears it.
    if (call_)
        call_->cancel(); // fetched() ends the run
    else
        end(true, {});
}

void ParserRun::next() {
    // Lines that are not addresses are all reported in this one pass, with no pause, until a
    // request is sent or the list ends.
    while (++index_ < lines_.size()) {
        const QString address = lines_[index_].trimmed();
        emit progressed(index_, static_cast<int>(lines_.size()));
        if (!isWebAddress(address)) {
            PageResult skipped;
            skipped.address = address;
            skipped.status = lines_[index_];
            skipped.reason = QStringLiteral("не адрес страницы (нужен http:// или https://)");
            emit pageDone(index_, skipped);
            continue;
        }
        call_ = client_.send(pageRequest(QUrl(address), job_.timeoutMs));
        connect(call_, &HttpCall::finished, this, &ParserRun::fetched);
        return;
    }
    end(false, {});
}

void ParserRun::fetched(const HttpResult& reply) {
    call_ = nullptr;
    // A canceled or stopped page gets no pageDone(), so its line keeps its old status.
    if (reply.canceled || stopped_) {
        end(true, {});
        return;
    }
    QString pane, error;
    const PageResult result = parsed(reply, pane, error);
    // A null pane, as after a missing marker, leaves the pane as it was.
    if (!pane.isNull())
        emit paneChanged(pane);
    // Only a failed file write sets error; it ends the run before pageDone() for this page.
    if (!error.isEmpty()) {
        end(false, error);
        return;
    }
    done(result);
}

PageResult ParserRun::parsed(const HttpResult& reply, QString& pane, QString& error) {
    PageResult result;
    result.address = lines_[index_].trimmed();
    // A reply that succeeded but is empty shows only the short connection error; a failed one also
    // names the address and the reason.
    if (!reply.ok() || reply.body.isEmpty()) {
        result.kind = reply.ok() ? PageResult::Kind::EmptyReply : PageResult::Kind::Failed;
        result.reason = reply.ok() ? QStringLiteral("пустой ответ") : reply.error;
        result.status = reply.ok() ? connectionError()
                                   : QStringLiteral("%1 (%2): %3")
                                         .arg(connectionError(), result.address, result.reason);
        pane = result.status;
        return result;
    }
    const std::string page = decodePage(std::string_view(reply.body.constData(), reply.body.size()),
                                        reply.contentType.toStdString());
    const FragmentCut cut = cutFragment(page, job_.cut);
    if (cut.outcome != CutOutcome::Cut) {
        const bool noStart = cut.outcome == CutOutcome::NoStartMarker;
        result.kind = noStart ? PageResult::Kind::NoStartMarker : PageResult::Kind::NoEndMarker;
        result.status = noStart ? QStringLiteral("Не нашел первой метки. Пропускаю...")
                                : QStringLiteral("Не нашел второй метки. Пропускаю...");
        result.reason = result.status;
        return result;
    }
    const std::string text = cut.text();
    pane = fromEngineText(text);
    // Character references are used only when the HTML is kept; plain text gets "?" for characters
    // the code page lacks.
    const SavedFragment saved = saveFragment(text, job_.output, !job_.cut.textOnly);
    if (saved.error.failed()) {
        error = QStringLiteral("Ошибка записи файла %1: %2")
                    .arg(QString::fromStdString(saved.error.path),
                         QString::fromStdString(saved.error.reason));
        return result;
    }
    result.kind = PageResult::Kind::Saved;
    result.status = fromEngineText(saved.status);
    result.file = QString::fromStdString(saved.path);
    return result;
}

void ParserRun::done(const PageResult& result) {
    emit pageDone(index_, result);
    if (stopped_) {
        end(true, {});
        return;
    }
    // The pause only matters before another request.
    pause_.start(index_ + 1 < lines_.size() ? job_.pauseMs : 0);
}

void ParserRun::end(bool stopped, const QString& error) {
    // Returning when not running keeps finished() to one emission, whichever path gets here first.
    if (!running_)
        return;
    running_ = false;
    pause_.stop();
    emit finished(stopped, error);
}

} // namespace quorvel
