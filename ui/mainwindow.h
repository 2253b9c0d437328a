#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "engine/engine.h"
#include "engine/options/modes.h"
#include "shell/datafolder.h"
#include "shell/mainsettings.h"
#include "shell/qt/runningmarker.h"
#include "shell/settings.h"
#include "ui/noticewindow.h"
#include "ui/optionwidgets.h"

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
class MainFeatureHost;
class ModesMenu;
class NoticeSettings;
class ProcessingController;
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
// and the settings store that the other windows share, and hands its
// features a FeatureHost instead of itself.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const MainWindowContext& context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window maximised or with its saved bounds.
    void showAsSaved();

    Engine& engine() { return engine_; }
    MainSettings& options() { return options_; }

    // The widgets, for the window's tests. Features never reach them from
    // here: each gets its own widgets and the FeatureHost at creation.
    QTextEdit* upperText() const { return upperText_; }
    QWebEngineView* pageView() const { return pageView_; }
    BasesTab* basesTab() const { return basesTab_; }
    SynonymsTab* synonymsTab() const { return synonymsTab_; }
    StopWordsTab* stopWordsTab() const { return stopWordsTab_; }
    InterfaceTab* interfaceTab() const { return interfaceTab_; }
    ClosePrompt* closePrompt() const { return closePrompt_; }
    QTabWidget* tabs() const { return tabs_; }
    TemplatePanel* templatePanel() const { return templatePanel_; }
    QListWidget* synonymWindow() const { return synonymWindow_; }
    QListWidget* wordsWithSynonyms() const { return wordsWith_; }
    QListWidget* wordsWithoutSynonyms() const { return wordsWithout_; }

    // "Quorvel :: " + status.
    void setStatusCaption(const QString& status);
    // The status bar's text panel (after the clock and the progress bar).
    QString statusText() const;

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

    // The processing modes of «Шаблоны».
    void chooseMode(ProcessingMode mode);
    void setAllOptions(bool on);

    // Shows the pop-up notice with these lines (unless notices are off).
    void notify(const QStringList& lines, bool clearFirst = true);

  public:
    // The text that «Отменить последнюю операцию» brings back.
    QString undoText() const { return undoText_; }
    void storeUndo();
    void setUpperText(const QString& text);
    NoticeWindow* notice() const { return notice_; }
    ServicesTab* servicesTab() const { return servicesTab_; }
    const ModeIndicator& modeIndicator() const { return modeIndicator_; }
    // The run, «Готово» and the template command.
    ProcessingController* processing() const { return processing_; }
    // No engine command of the main window is running, and no feature
    // window is using the engine either.
    bool runIdle() const;
    // Copies the widgets' options into the engine's options.
    void syncEngineOptions();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class MainFeatureHost;

    void setStatusText(const QString& text);
    // Rewrites the caption of the base's group from the base.
    void updateBaseCaption();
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
    MainFeatureHost* featureHost_ = nullptr;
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
    ProcessingController* processing_ = nullptr;
    ModesMenu* modesMenu_ = nullptr;
    ModeIndicator modeIndicator_;
};

} // namespace quorvel
