#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "web/parser/parsersettings.h"

namespace quorvel {

class HttpCall;
class HttpClient;
struct HttpResult;

// What became of one line of the address list.
struct PageResult {
    enum class Kind { Saved, Skipped, NoStartMarker, NoEndMarker, EmptyReply, Failed };
    Kind kind = Kind::Skipped;
    QString address;
    QString status; // what the line shows now (a skipped line keeps its text)
    QString file;   // the saved file
    QString reason; // why the page gave no file

    bool saved() const { return kind == Kind::Saved; }
};

// One run of the content parser over the address list: every line that is
// a web address is fetched (GET, through the program's HTTP client, with
// its time-out), read in its charset, cut by the rules and saved; other
// lines are passed over. Each page reports once with pageDone() and its
// line's new status; a page that fails is reported so and the run goes on
// with the next. Between pages the run waits «Тайминг» milliseconds on a
// timer. Everything happens on the event loop, so a window stays usable.
class ParserRun : public QObject {
    Q_OBJECT
  public:
    explicit ParserRun(HttpClient& client, QObject* parent = nullptr);

    // What a run needs besides the list.
    struct Job {
        CutRules cut;
        OutputRules output;
        int pauseMs = 100;
        int timeoutMs = 30000;
    };

    // Starts a run over the lines; ignored while one is going.
    void start(const QStringList& lines, const Job& job);
    bool running() const { return running_; }
    // «Стоп»: ends the run at once, also inside the pause; a page on its way
    // is given up and its line left as it was, for a later run.
    void stop();

    // The output rules as the run has left them: the counter names the next
    // file.
    const OutputRules& output() const { return job_.output; }

  signals:
    void pageDone(int index, const quorvel::PageResult& result);
    // The output pane's new text: the fragment last produced, or what went
    // wrong with the page.
    void paneChanged(const QString& text);
    // The run reached line index of count.
    void progressed(int index, int count);
    // The run ended: by «Стоп», or with the message of a failure that ends
    // every run (a file that cannot be written); error is empty otherwise.
    void finished(bool stopped, const QString& error);

  private:
    void next();
    void fetched(const HttpResult& reply);
    PageResult parsed(const HttpResult& reply, QString& pane, QString& error);
    void done(const PageResult& result);
    void end(bool stopped, const QString& error);

    HttpClient& client_;
    Job job_;
    QStringList lines_;
    int index_ = -1;
    QPointer<HttpCall> call_;
    QTimer pause_;
    bool running_ = false;
    bool stopped_ = false;
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::PageResult)
