#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "engine/assembly/wordmarks.h"
#include "engine/engine.h"
#include "engine/options/modes.h"
#include "shell/datafolder.h"
#include "shell/mainsettings.h"
#include "shell/qt/runningmarker.h"
#include "shell/settings.h"
#include "ui/noticewindow.h"
#include "ui/optionwidgets.h"
#include "ui/processing/processingpageview.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QSplitter;
class QSystemTrayIcon;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QWebEngineView;

namespace quorvel {

class BasesTab;
class ClosePrompt;
class HeaderStrip;
class InterfaceTab;
class ModesMenu;
class NoticeSettings;
class ServicesTab;
class StopWordsTab;
class SynonymsTab;
class TemplatePanel;
class UserMessages;
class WindowHost;

// Where the main window finds its data, its running marker and how it shows
// messages. Tests point all three somewhere harmless.
struct MainWindowContext {
    DataFolder data;
    QString markerPath;
    UserMessages* messages = nullptr;
};

// The main window: the upper text, the processing page, the option tabs,
// side panels, status bar, tray icon and close prompt. It owns the engine
// and the settings store that the other windows share.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const MainWindowContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window maximised or with its saved bounds.
    void showAsSaved();

    Engine& engine() { return engine_; }
    Settings& settings() { return settings_; }
    MainSettings& options() { return options_; }
    const DataFolder& data() const { return data_; }
    UserMessages& messages() { return *messages_; }

    QTextEdit* upperText() const { return upperText_; }
    QWebEngineView* pageView() const { return pageView_; }
    ProcessingPageView& processingPage() const { return *processingPage_; }
    BasesTab* basesTab() const { return basesTab_; }
    SynonymsTab* synonymsTab() const { return synonymsTab_; }
    StopWordsTab* stopWordsTab() const { return stopWordsTab_; }
    InterfaceTab* interfaceTab() const { return interfaceTab_; }
    HeaderStrip* headerStrip() const { return header_; }
    ClosePrompt* closePrompt() const { return closePrompt_; }
    QTabWidget* tabs() const { return tabs_; }
    QProgressBar* progressBar() const { return progress_; }
    QSystemTrayIcon* trayIcon() const { return tray_; }
    TemplatePanel* templatePanel() const { return templatePanel_; }
    QListWidget* synonymWindow() const { return synonymWindow_; }
    QListWidget* wordsWithSynonyms() const { return wordsWith_; }
    QListWidget* wordsWithoutSynonyms() const { return wordsWithout_; }

    // "Quorvel :: " + status.
    void setStatusCaption(const QString& status);
    // The status bar's text panel (after the clock and the progress bar).
    void setStatusText(const QString& text);
    QString statusText() const;
    // Rewrites the caption of the base's group from the base.
    void updateBaseCaption();

  public slots:
    // The close prompt: toggled by the close button, shown by «Выход».
    void requestClose();
    void showClosePrompt();
    void confirmClose();
    void cancelClose();
    // Loads another base, writing the current one back if it changed.
    void switchBase(const QString& name);

    // Commands on the upper text as a whole.
    void clearAllWindows();
    void undoLastOperation();
    void copyAll();
    void pasteAll();
    void cutAll();
    void toggleWordWrap();
    void expandLowerArea();
    void expandUpperArea();
    void centreAreas();
    void openText();
    void saveText();
    bool openTextFile(const QString& file);
    bool saveTextFile(const QString& file, int filterIndex);
    void handToWordProcessor();
    void insertMarkup(const QString& kind, const QString& argument);

    // The processing run (a second press stops it), «Готово», the template
    // command, «clear» and the character buttons, the modes.
    void runProcessing();
    void assembleResultText();
    void runTemplate();
    void clearTemplateMarks();
    void insertTemplateCharacter(const QString& character);
    void chooseMode(ProcessingMode mode);
    void setAllOptions(bool on);

    // Shows the pop-up notice with these lines (unless notices are off).
    void notify(const QStringList& lines, bool clearFirst = true);

  signals:
    // «Очистить все окна» ran; windows of later features reset themselves.
    void windowsCleared();
    // «Готово» has put the choices of the processing page into the text.
    void resultAssembled();
    // Start-up finished: settings, lists and the base are loaded.
    void startedUp();
    // The window is about to save its settings: features write their keys
    // into settings() now.
    void savingSettings();

  public:
    // The text that «Отменить последнюю операцию» brings back.
    QString undoText() const { return undoText_; }
    void storeUndo();
    void setUpperText(const QString& text);
    NoticeWindow* notice() const { return notice_; }
    ServicesTab* servicesTab() const { return servicesTab_; }
    QToolBar* toolBar() const { return toolBar_; }
    // Tool-bar actions of later features go in front of this separator.
    QAction* commandsAnchor() const { return commandsAnchor_; }
    QAction* runAction() const { return runAction_; }
    ModesMenu* modesMenu() const { return modesMenu_; }
    const ModeIndicator& modeIndicator() const { return modeIndicator_; }
    // No engine command of the main window is running, and no service
    // window is using the engine either.
    bool runIdle() const { return runIdle_ && !busyElsewhere_; }
    // A service window (batch, analyzer, optimizer) took or gave back the
    // engine; meanwhile the main window's engine commands wait.
    void setEngineBusyElsewhere(bool busy) { busyElsewhere_ = busy; }
    // 10 while a run builds its page, 1 once the page has loaded, 11 after
    // the user opened a web page in the browser.
    int browserMode() const { return browserMode_; }
    void setBrowserMode(int mode) { browserMode_ = mode; }
    // Copies the widgets' options into the engine's options.
    void syncEngineOptions();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildUi();
    void installFeatures();
    void addTab(QWidget* page, const QString& title);
    QWidget* buildTextArea();
    QWidget* buildSidePanels();
    void buildMenus();
    void buildStatusBar();
    void buildTray();
    void buildToolBar();
    void buildEditMenus();
    void startClock();
    void updateClock();
    void applyWordWrap();
    int upperAreaTop() const;
    void setUpperAreaHeight(int height);
    NoticeWindow::Look noticeLook() const;
    void buildProcessingCommands();
    QList<QCheckBox*> modeCheckBoxes() const;
    ModeOptions modeOptionsFromWidgets() const;
    void showModeOptions(const ProcessingOptions& options);
    void setRunIdle();
    void showCreamUpperText();
    QStringList summaryLines(const QString& first) const;
    void rememberChoices(const std::vector<std::string>& lines);
    void underlineRanges(const std::vector<TextRange>& ranges);
    void clearUpperText();

    void startUp();
    void loadStartupLists();
    std::vector<OptionWidget> processingWidgets();
    std::vector<OptionWidget> windowOptionWidgets();
    void applyOptions();
    void collectOptions();
    void saveOnExit();
    void applyUpperTextLook();
    void showIoError(const IoError& error);

    DataFolder data_;
    UserMessages* messages_;
    std::unique_ptr<UserMessages> ownMessages_;
    RunningMarker marker_;
    Settings settings_;
    MainSettings options_;
    std::unique_ptr<WindowHost> host_;
    Engine engine_;
    QString undoText_;
    bool canClose_ = false;

    QTabWidget* tabs_ = nullptr;
    SynonymsTab* synonymsTab_ = nullptr;
    BasesTab* basesTab_ = nullptr;
    StopWordsTab* stopWordsTab_ = nullptr;
    InterfaceTab* interfaceTab_ = nullptr;
    QSplitter* textSplitter_ = nullptr;
    QTextEdit* upperText_ = nullptr;
    HeaderStrip* header_ = nullptr;
    QWebEngineView* pageView_ = nullptr;
    std::unique_ptr<ProcessingPageView> processingPage_;
    QListWidget* wordsWithout_ = nullptr;
    QListWidget* wordsWith_ = nullptr;
    TemplatePanel* templatePanel_ = nullptr;
    QListWidget* templateSynonyms_ = nullptr;
    QListWidget* synonymWindow_ = nullptr;
    QLabel* clockLabel_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* statusText_ = nullptr;
    ClosePrompt* closePrompt_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QAction* commandsAnchor_ = nullptr;
    QAction* wrapAction_ = nullptr;
    ServicesTab* servicesTab_ = nullptr;
    NoticeSettings* noticeSettings_ = nullptr;
    NoticeWindow* notice_ = nullptr;
    QTimer clock_;
    QAction* runAction_ = nullptr;
    QAction* doneAction_ = nullptr;
    QAction* templateAction_ = nullptr;
    ModesMenu* modesMenu_ = nullptr;
    ModeIndicator modeIndicator_;
    bool runIdle_ = true;
    bool busyElsewhere_ = false;
    int browserMode_ = 0;
};

} // namespace quorvel
