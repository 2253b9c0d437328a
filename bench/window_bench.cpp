// The main use in the real window, headless: paste a long Russian text,
// press «Запуск», wait for the page, press «Готово». Reports press → page
// shown, «Готово» → result and the longest gap between ticks of a 5 ms
// timer (the time the window could not react), from the press until the
// page answers and from «Готово» until the window has settled. Targets on
// two cores: under 2 s each for 10,000 words, under 20 s each for 100,000
// words, no gap over 200 ms.
//
// usage: bench_window [--words N]...   (default: 10000 and 100000)

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <set>

#include "bench/support/benchdata.h"
#include "engine/text/cp1251.h"
#include "engine/util/fileio.h"
#include "engine/util/random.h"
#include "shell/qt/qtext.h"
#include "ui/mainwindow.h"
#include "ui/processing/processingcontroller.h"
#include "ui/usermessages.h"

using namespace quorvel;

namespace {

constexpr int kTickMs = 5;
constexpr qint64 kPageTimeoutMs = 300000;
constexpr int kSettleMs = 1500;

// Messages are counted, never shown: a modal box would stop the bench.
class CountingMessages : public UserMessages {
  public:
    void warning(QWidget*, const QString&) override { ++count; }
    void error(QWidget*, const QString& text) override {
        ++count;
        std::fprintf(stderr, "error: %s\n", text.toUtf8().constData());
    }
    void information(QWidget*, const QString&) override { ++count; }
    int count = 0;
};

// The longest time between two ticks of a short timer: how long the event
// loop was kept from running.
class GapMeter {
  public:
    GapMeter() {
        timer_.setInterval(kTickMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        longest_ = 0;
        since_.start();
        timer_.start();
    }
    qint64 stop() {
        tick();
        timer_.stop();
        return longest_;
    }

  private:
    void tick() { longest_ = std::max(longest_, since_.restart()); }
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

// A base of 300,000 generated pairs plus a synonym for every other word of
// the text, so that about half the words get a choice list.
void writeBase(const std::string& dataFolder, const std::string& text) {
    std::string base = bench::generatedBaseBytes(300000);
    std::set<std::string> seen;
    Random random(9);
    for (const std::string& w : bench::wordsOf(text)) {
        const std::string low = cp1251::toLower(w);
        if (low.size() > 3 && seen.insert(low).second && random.below(2))
            base += low + "|" + low.substr(0, low.size() - 1) + "x\r\n";
    }
    writeFileAtomically(dataFolder + "/baza/bench.txt", base);
    writeFileAtomically(dataFolder + "/set.ini",
                        "[nastroyki]\r\nbaza=bench.txt\r\npokaz1=0\r\navto=0\r\n");
}

// Lets the event loop run for a while: the editor lays a long text out in
// steps on a timer after it is set.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Lets the event loop run (without spinning) until done() or the time-out.
template <typename Done> void waitUntil(Done done) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(2);
    QTimer::singleShot(kPageTimeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
}

QAction* toolBarAction(MainWindow& w, const QString& text) {
    for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("mainToolBar"))->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

struct Figures {
    qint64 pageMs = 0, doneMs = 0, pageGapMs = 0, doneGapMs = 0;
    long long resultChars = 0;
    bool pageShown = false;
};

Figures measure(size_t words) {
    QTemporaryDir dir;
    const std::string data = dir.filePath(QStringLiteral("data")).toStdString();
    QDir().mkpath(QString::fromStdString(data + "/baza"));
    const std::string text = bench::russianWords(words);
    writeBase(data, text);

    CountingMessages messages;
    auto* w =
        new MainWindow({DataFolder(data), dir.filePath(QStringLiteral("zapusk.ini")), &messages});
    w->resize(1200, 740);
    w->show();
    QApplication::clipboard()->setText(fromCp1251(text));
    w->pasteAll();
    settle(kSettleMs);

    Figures f;
    GapMeter gaps;
    QElapsedTimer clock;
    gaps.start();
    clock.start();
    toolBarAction(*w, QStringLiteral("Запуск"))->trigger();
    // Shown: loaded, and laid out far enough that the page answers a script.
    waitUntil([w] { return w->processing()->browserMode() == BrowserMode::ProcessingPage; });
    bool answered = false;
    w->pageView()->page()->runJavaScript(QStringLiteral("document.forms.length"),
                                         [&answered](const QVariant&) { answered = true; });
    waitUntil([&answered] { return answered; });
    f.pageMs = clock.elapsed();
    f.pageGapMs = gaps.stop();
    f.pageShown = w->processing()->browserMode() == BrowserMode::ProcessingPage;

    gaps.start();
    clock.restart();
    toolBarAction(*w, QStringLiteral("Готово"))->trigger();
    QApplication::processEvents();
    f.doneMs = clock.elapsed();
    // Whatever the editor leaves for later counts too.
    settle(kSettleMs);
    f.doneGapMs = gaps.stop();
    f.resultChars = w->upperText()->toPlainText().size();
    delete w;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    std::vector<size_t> sizes;
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--words")
            sizes.push_back(std::stoul(argv[++i]));
    if (sizes.empty())
        sizes = {10000, 100000};

    std::printf("%-8s %14s %14s %14s %14s\n", "words", "press->page", "Готово->text", "gap in run",
                "gap in Готово");
    for (size_t words : sizes) {
        const Figures f = measure(words);
        const double limitMs = words <= 10000 ? 2000 : 20000 * double(words) / 100000;
        const bool ok = f.pageShown && f.pageMs < limitMs && f.doneMs < limitMs &&
                        f.pageGapMs <= 200 && f.doneGapMs <= 200;
        std::printf("%-8zu %12lld ms %12lld ms %12lld ms %12lld ms  %s (%lld characters)\n", words,
                    static_cast<long long>(f.pageMs), static_cast<long long>(f.doneMs),
                    static_cast<long long>(f.pageGapMs), static_cast<long long>(f.doneGapMs),
                    ok ? "within targets" : "TARGET MISSED", f.resultChars);
        std::fflush(stdout);
    }
    return 0;
}
