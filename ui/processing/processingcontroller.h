#pragma once

#include <QObject>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/host.h"
#include "ui/processing/browsermode.h"
#include "ui/processing/processingpageview.h"

class QAction;
class QUrl;
class QTabWidget;
class QWebEngineView;

namespace quorvel {

class FeatureHost;
class SynonymsTab;
class TemplatePanel;
struct TextRange;

// The main use of the window: the processing run that turns the upper text
// into the processing page (a second press stops it), «Готово» that reads
// the page back into the text, and the template command with the template
// panel's «clear» and character buttons.
class ProcessingController : public QObject {
    Q_OBJECT
  public:
    // The widgets the commands read and write besides the upper text.
    struct Widgets {
        QWebEngineView* page = nullptr;
        SynonymsTab* synonyms = nullptr;
        // Disabled while a command owns the engine's word table.
        QTabWidget* optionTabs = nullptr;
        TemplatePanel* templatePanel = nullptr;
    };
    ProcessingController(FeatureHost& host, const Widgets& widgets, QObject* parent);

    // «Запуск» / «Стоп», «Готово» and «Шаблон», for the window to place.
    QAction* runAction() const { return runAction_; }
    QAction* doneAction() const { return doneAction_; }
    QAction* templateAction() const { return templateAction_; }

    // A run, «Готово» or the template command owns the engine's word table
    // until it returns.
    bool busy() const { return busy_ || running_ || assembling_; }
    BrowserMode browserMode() const { return browserMode_; }
    // The user opened a web page in the browser.
    void webPageOpened() { browserMode_ = BrowserMode::WebPage; }
    // Whether url is the processing page the runs write.
    bool showsProcessingPage(const QUrl& url) const;

  public slots:
    void runProcessing();
    void assembleResultText();
    void runTemplate();
    void clearTemplateMarks();
    void insertTemplateCharacter(const QString& character);

  signals:
    // A run pauses the window's periodic timers while it works.
    void timersPaused(bool paused);
    // «Готово» has put the choices of the processing page into the text.
    void resultAssembled();

  private:
    QUrl pageFileUrl() const;
    void bindTemplatePanel();
    void showRunning();
    void showIdle();
    void showCreamUpperText();
    QString statText(Stat which) const;
    QStringList summaryLines(const QString& first) const;
    void rememberChoices(const std::vector<std::string>& lines);
    void underlineRanges(const std::vector<TextRange>& ranges);

    FeatureHost& host_;
    Widgets w_;
    ProcessingPageView pageView_;
    QAction* runAction_;
    QAction* doneAction_;
    QAction* templateAction_;
    bool busy_ = false; // «Стоп» is shown, or the template command works
    bool running_ = false;
    bool assembling_ = false;
    BrowserMode browserMode_ = BrowserMode::Empty;
};

} // namespace quorvel
