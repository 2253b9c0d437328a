#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWebEngineView>
#include <QtTest>
#include <functional>

#include "engine/engine.h"
#include "engine/util/fileio.h"
#include "shell/datafolder.h"
#include "shell/mainsettings.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "tests/ui/recordingmessages.h"
#include "ui/featurehost.h"
#include "ui/processing/processingcontroller.h"
#include "ui/tabs/synonymstab.h"
#include "ui/templatepanel.h"
#include "ui/theme.h"

using namespace quorvel;

namespace {

// The processing commands' side of a window, without the main window: an
// upper text, the widgets the commands read, and a record of the captions,
// notices and undo points they leave.
class TestHost : public FeatureHost {
  public:
    explicit TestHost(const std::string& dataFolder) : data_(dataFolder), engine_(dataFolder) {
        text_->setObjectName(QStringLiteral("upperText"));
        processing = new ProcessingController(
            *this,
            {new QWebEngineView(&window_), synonyms, optionTabs, new TemplatePanel(&window_)},
            this);
    }

    QWidget* window() const override { return &window_; }
    Engine& engine() override { return engine_; }
    bool engineIdle() const override { return !claimed_ && !processing->busy(); }
    void claimEngine() override { claimed_ = true; }
    void releaseEngine() override { claimed_ = false; }
    void syncEngineOptions() override {}
    void baseChanged() override {}
    Settings& settings() override { return settings_; }
    MainSettings& options() override { return options_; }
    const DataFolder& data() const override { return data_; }
    UserMessages& messages() override { return messages_; }
    QTextEdit* upperText() const override { return text_; }
    void storeUndo() override { ++undoPoints; }
    void setUpperText(const QString& text) override { text_->setPlainText(text); }
    void restyleUpperText() override {}
    void notify(const QStringList& lines, bool) override { notices << lines; }
    void setStatusCaption(const QString& status) override { captions << status; }
    void setStatusText(const QString&) override {}
    void setProgressPercent(int) override {}
    void addCommand(QAction*) override {}

    std::string page() const {
        std::string bytes;
        readFile(data_.file("temp.html"), bytes);
        return bytes;
    }

  private:
    mutable QWidget window_;
    DataFolder data_;
    Engine engine_;
    Settings settings_;
    MainSettings options_;
    test::RecordingMessages messages_;
    bool claimed_ = false;
    QTextEdit* text_ = new QTextEdit(&window_);

  public:
    SynonymsTab* synonyms = new SynonymsTab(&window_);
    QTabWidget* optionTabs = new QTabWidget(&window_);
    ProcessingController* processing = nullptr;
    QStringList captions, notices;
    int undoPoints = 0;
};

// Calls back once, from the engine's first chance to let events through:
// a press of the user that arrives while the run works.
class PressDuringRun : public EngineHost {
  public:
    std::function<void()> press;
    void pumpEvents() override {
        if (auto p = std::exchange(press, nullptr))
            p();
    }
};

// Short enough that a browser guessing its encoding takes it for another.
const QString kText = QStringLiteral("Красивые дома стоят.");

} // namespace

// The run, «Готово» and the template command on a host of their own.
class ProcessingControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TestHost> host_;

  private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        host_ = std::make_unique<TestHost>(toPath(dir_->filePath(QStringLiteral("data"))));
        host_->data().ensureExists();
        host_->setUpperText(kText);
    }

    // A second press while the run works stops it at its next token: the
    // page keeps no word of the text, the window says so and is ready for
    // the next run, which goes to the end.
    void secondPressStopsTheRun() {
        TestHost& h = *host_;
        PressDuringRun presses;
        h.engine().setHost(&presses);
        presses.press = [&h] { h.processing->runProcessing(); };
        QSignalSpy timers(h.processing, &ProcessingController::timersPaused);

        h.processing->runProcessing();
        QCOMPARE(h.captions.last(), QStringLiteral("обработка прервана пользователем!"));
        QVERIFY(h.notices.contains(QStringLiteral("Обработка прервана")));
        QVERIFY(h.page().find(toCp1251(QStringLiteral("дома"))) == std::string::npos);
        QVERIFY(!h.processing->busy());
        QCOMPARE(h.processing->runAction()->text(), QStringLiteral("Запуск"));
        QVERIFY(h.optionTabs->isEnabled());
        QVERIFY(!timers.isEmpty());
        QCOMPARE(timers.last().first().toBool(), false);

        h.processing->runProcessing();
        QVERIFY(h.captions.last().startsWith(QStringLiteral("обработка завершена")));
        QVERIFY(h.page().find(toCp1251(QStringLiteral("дома"))) != std::string::npos);
        h.engine().setHost(nullptr);
    }

    // The run and «Готово» let the window's events through while they work:
    // a press that comes meanwhile never starts a command on top of them,
    // and they hold the engine, so that closing the window waits for them.
    void pressesWhileTheCommandsWork_data() {
        QTest::addColumn<QString>("working");
        QTest::newRow("run: Стоп, then Запуск") << "run";
        QTest::newRow("Готово: Готово, then Запуск") << "done";
    }
    void pressesWhileTheCommandsWork() {
        QFETCH(QString, working);
        TestHost& h = *host_;
        const bool run = working == QLatin1String("run");
        if (!run) {
            h.processing->runProcessing();
            QTRY_COMPARE_WITH_TIMEOUT(h.processing->browserMode(), BrowserMode::ProcessingPage,
                                      30000);
        }
        bool heldEngine = false;
        // Runs at the first turn of the event loop, which is inside the command.
        QTimer::singleShot(0, h.processing, [&h, &heldEngine, run] {
            heldEngine = !h.engineIdle();
            if (run)
                h.processing->runProcessing(); // «Стоп»
            else
                h.processing->assembleResultText();
            h.processing->runProcessing();
        });
        if (run)
            h.processing->runProcessing();
        else
            h.processing->assembleResultText();

        QVERIFY(heldEngine);
        QVERIFY(h.engineIdle());
        QCOMPARE(h.captions.count(QStringLiteral("идет обработка")), 1);
        QCOMPARE(h.undoPoints, run ? 0 : 1);
        QCOMPARE(h.upperText()->toPlainText(), kText);
        QVERIFY(h.page().find(toCp1251(QStringLiteral("дома"))) != std::string::npos);
        QCOMPARE(h.processing->runAction()->text(), QStringLiteral("Запуск"));
    }

    // While a feature window holds the engine the commands leave the text,
    // the page and the caption alone; so does «Готово» while the browser
    // shows a web page of the user's.
    void commandsWaitTheirTurn_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("webPage");
        QTest::newRow("run, engine held") << "run" << false;
        QTest::newRow("Готово, engine held") << "done" << false;
        QTest::newRow("template, engine held") << "template" << false;
        QTest::newRow("Готово on a web page") << "done" << true;
    }
    void commandsWaitTheirTurn() {
        QFETCH(QString, command);
        QFETCH(bool, webPage);
        TestHost& h = *host_;
        if (webPage)
            h.processing->webPageOpened();
        else
            h.claimEngine();
        QSignalSpy timers(h.processing, &ProcessingController::timersPaused);
        if (command == QLatin1String("run"))
            h.processing->runProcessing();
        else if (command == QLatin1String("done"))
            h.processing->assembleResultText();
        else
            h.processing->runTemplate();
        QCOMPARE(h.upperText()->toPlainText(), kText);
        QCOMPARE(h.undoPoints, 0);
        QVERIFY(h.captions.isEmpty());
        QVERIFY(h.notices.isEmpty());
        QVERIFY(timers.isEmpty());
        QVERIFY(!fileExists(h.data().file("temp.html")));
    }
};

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The browser guesses the page's encoding with the language in mind.
    applyApplicationLook(app);
    ProcessingControllerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "processingcontroller_test.moc"
