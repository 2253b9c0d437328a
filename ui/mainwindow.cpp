/*
 * Builds the main window and wires its widgets. The constructor picks a message sink, builds every
 * widget through buildUi, then hands a WindowHost bundle of those widgets to the engine, installs
 * features and starts up. The order matters because WindowHost and the features need the widgets
 * to exist. buildUi stacks the option tabs above a horizontal splitter holding the text area and
 * the side panels, then sets up the close prompt, notices, menus, tool bar, status bar, tray and
 * clock. Closing goes through the prompt: closeEvent accepts only when canClose_ is true and
 * otherwise shows or hides the prompt.
 */
#include "ui/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "shell/qt/qtext.h"
#include "ui/appicon.h"
#include "ui/closemark.h"
#include "ui/closeprompt.h"
#include "ui/headerstrip.h"
#include "ui/mainfeaturehost.h"
#include "ui/processing/processingcontroller.h"
#include "ui/sidepanel.h"
#include "ui/tabs/basestab.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/noticesettings.h"
#include "ui/tabs/servicestab.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/tabs/synonymstab.h"
#include "ui/templatepanel.h"
#include "ui/usermessages.h"
#include "ui/web/publishertab.h"
#include "ui/windowhost.h"

namespace quorvel {

MainWindow::MainWindow(const MainWindowContext& context, QWidget* parent)
    : QMainWindow(parent), data_(context.data), messages_(context.messages),
      marker_(context.markerPath), engine_(context.data.path()) {
    // With no messages object in the context, the window creates and owns one, so messages_ is
    // never null past this point.
    if (!messages_) {
        ownMessages_ = std::make_unique<UserMessages>();
        messages_ = ownMessages_.get();
    }
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(appIcon());
    // Must exist before buildUi, which connects to its startedUp signal and routes tool-bar
    // commands through it.
    featureHost_ = new MainFeatureHost(*this);
    buildUi();
    // Built after buildUi because it takes widget pointers that stay null until then; the engine
    // gets it right after.
    host_ = std::make_unique<WindowHost>(WindowHost::Widgets{progress_, synonymsTab_, header_,
                                                             wordsWithout_, wordsWith_,
                                                             templateSynonyms_, synonymWindow_});
    engine_.setHost(host_.get());
    // Features and start-up come last, once the engine has its host.
    installFeatures();
    startUp();
}

void MainWindow::buildUi() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);

    tabs_ = new QTabWidget(central);
    synonymsTab_ = new SynonymsTab(tabs_);
    basesTab_ = new BasesTab(tabs_);
    stopWordsTab_ = new StopWordsTab(tabs_);
    interfaceTab_ = new InterfaceTab(tabs_);
    addTab(synonymsTab_, QStringLiteral("Синонимы"));
    addTab(basesTab_, QStringLiteral("Базы"));
    addTab(stopWordsTab_, QStringLiteral("Стоп-слова"));
    addTab(interfaceTab_, QStringLiteral("Интерфейс"));
    servicesTab_ = new ServicesTab(tabs_);
    addTab(servicesTab_, QStringLiteral("Сервисы"));
    // The publisher tab gets the data path and the message sink now. It loads its settings from
    // settings_ only when the feature host emits startedUp.
    auto* publisher = new PublisherTab(data_.path(), *messages_, tabs_);
    addTab(publisher, QStringLiteral("Публикатор WP"));
    // The tabs and the text areas share a splitter, so the user decides how
    // much room the options take.
    auto* outer = new QSplitter(Qt::Vertical, central);
    outer->addWidget(tabs_);
    auto* body = new QSplitter(Qt::Horizontal, outer);
    body->addWidget(buildTextArea());
    // Needs upperText_, which buildTextArea has just created.
    publisher->setSourceText(upperText_);
    connect(featureHost_, &FeatureHost::startedUp, publisher,
            [this, publisher] { publisher->loadSettings(settings_); });
    body->addWidget(buildSidePanels());
    // The text area takes all extra width; the side panels keep their size as the window grows.
    body->setStretchFactor(0, 1);
    outer->addWidget(body);
    // The lower pane (text and panels) takes the extra height, and the splitter handle cannot
    // collapse it.
    outer->setStretchFactor(1, 1);
    outer->setCollapsible(1, false);
    // The options of the first tab show whole, without scroll bars; the
    // text areas take the rest.
    const int tabsHeight =
        synonymsTab_->minimumSizeHint().height() + tabs_->tabBar()->sizeHint().height() + 12;
    // tabsHeight is the first tab's minimum height plus the tab bar's height plus 12. For example,
    // a 240-pixel page and a 28-pixel tab bar ask for 280.
    outer->setSizes({tabsHeight, 10000});
    layout->addWidget(outer, 1);
    setCentralWidget(central);

    closePrompt_ = new ClosePrompt(this);
    connect(closePrompt_, &ClosePrompt::confirmed, this, &MainWindow::confirmClose);
    connect(closePrompt_, &ClosePrompt::cancelled, this, &MainWindow::cancelClose);

    // The notice settings sit inside the interface tab. Each change is saved straight into
    // options_.notices, and a change of look shows a test notice.
    noticeSettings_ = new NoticeSettings(interfaceTab_);
    interfaceTab_->noticeLayout->addWidget(noticeSettings_);
    notice_ = new NoticeWindow(this, QString::fromStdString(data_.file("audio/snd.wav")));
    connect(noticeSettings_, &NoticeSettings::changed, this,
            [this] { noticeSettings_->save(options_.notices); });
    // clearFirst is false, so the test line is added to the lines the notice already holds.
    connect(noticeSettings_, &NoticeSettings::lookChanged, this,
            [this] { notify({QStringLiteral("Тест")}, false); });
    connect(servicesTab_, &ServicesTab::markupRequested, this, &MainWindow::insertMarkup);

    buildMenus();
    buildToolBar();
    buildProcessingCommands();
    buildEditMenus();
    buildStatusBar();
    buildTray();
    startClock();

    connect(basesTab_->baseSelector, &QComboBox::textActivated, this, &MainWindow::switchBase);
    // Turning the option on shows the tray icon at once if a system tray exists; turning it off
    // leaves the icon as it is.
    connect(interfaceTab_->toTray, &QCheckBox::toggled, this, [this](bool on) {
        options_.minimiseToTray = on;
        if (tray_ && on && QSystemTrayIcon::isSystemTrayAvailable())
            tray_->show();
    });
}

// Tab pages scroll rather than forcing their size on the window.
void MainWindow::addTab(QWidget* page, const QString& title) {
    auto* scroll = new QScrollArea(tabs_);
    scroll->setWidget(page);
    // The page grows with the scroll area but scrolls once the area is smaller than the page's own
    // minimum size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    tabs_->addTab(scroll, title);
}

QWidget* MainWindow::buildTextArea() {
    textSplitter_ = new QSplitter(Qt::Vertical, this);
    upperText_ = new QTextEdit(textSplitter_);
    upperText_->setObjectName(QStringLiteral("upperText"));
    // Pasted rich text arrives as plain text, in line with setUpperText's plain handling.
    upperText_->setAcceptRichText(false);
    textSplitter_->addWidget(upperText_);

    auto* pageArea = new QWidget(textSplitter_);
    auto* pageLayout = new QVBoxLayout(pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    header_ = new HeaderStrip(pageArea);
    pageLayout->addWidget(header_);
    pageView_ = new QWebEngineView(pageArea);
    pageLayout->addWidget(pageView_, 1);
    textSplitter_->addWidget(pageArea);
    textSplitter_->setStretchFactor(1, 1);
    // The lower pane with the header strip and the page view cannot be collapsed, and the view
    // keeps at least 60 pixels.
    textSplitter_->setCollapsible(1, false);
    pageView_->setMinimumHeight(60);
    return textSplitter_;
}

QWidget* MainWindow::buildSidePanels() {
    auto* panels = new QWidget(this);
    auto* layout = new QHBoxLayout(panels);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each panel gets a title, the interface tab's check box for that panel, and the content
    // widget. Panels sit side by side in the order they are created.
    auto panel = [&](const QString& title, QCheckBox* option, QWidget* content) {
        auto* p = new SidePanel(title, option, panels);
        p->content()->addWidget(content);
        layout->addWidget(p);
        return p;
    };
    wordsWithout_ = new QListWidget(panels);
    wordsWith_ = new QListWidget(panels);
    templatePanel_ = new TemplatePanel(panels);
    // The template panel's synonym list is kept on its own, so WindowHost and clearAllWindows
    // reach it directly.
    templateSynonyms_ = templatePanel_->synonyms();
    synonymWindow_ = new QListWidget(panels);
    panel(QStringLiteral("Слова без синонимов"), interfaceTab_->wordsWithout, wordsWithout_);
    panel(QStringLiteral("Слова с синонимами"), interfaceTab_->wordsWith, wordsWith_);
    SidePanel* templ =
        panel(QStringLiteral("Синонимы для шаблона"), interfaceTab_->templatePanel, templatePanel_);
    templ->closeMark()->setToolTip(QStringLiteral("Закрыть окно с синонимами для шаблона"));
    panel(QStringLiteral("Окно с синонимами"), interfaceTab_->synonymPanel, synonymWindow_);
    return panels;
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    connect(file->addAction(QStringLiteral("Открыть")), &QAction::triggered, this,
            &MainWindow::openText);
    connect(file->addAction(QStringLiteral("Сохранить")), &QAction::triggered, this,
            &MainWindow::saveText);
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("Выход"));
    // «Выход» only shows the prompt; unlike requestClose, it never hides a prompt that is already
    // shown.
    connect(quit, &QAction::triggered, this, &MainWindow::showClosePrompt);
}

void MainWindow::buildStatusBar() {
    clockLabel_ = new QLabel(this);
    dateLabel_ = new QLabel(this);
    auto* clockPanel = new QWidget(this);
    auto* clockLayout = new QHBoxLayout(clockPanel);
    clockLayout->setContentsMargins(0, 0, 0, 0);
    clockLayout->addWidget(clockLabel_);
    clockLayout->addWidget(dateLabel_);
    clockPanel->setMinimumWidth(151);
    statusBar()->addWidget(clockPanel);
    progress_ = new QProgressBar(this);
    progress_->setFixedWidth(298);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    statusBar()->addWidget(progress_);
    statusText_ = new QLabel(this);
    // Stretch 1 gives the status text all the width left after the clock and the progress bar.
    statusBar()->addWidget(statusText_, 1);
}

void MainWindow::buildTray() {
    tray_ = new QSystemTrayIcon(appIcon(), this);
    tray_->setToolTip(QStringLiteral("Синонимайзер Quorvel"));
    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("Показать")), &QAction::triggered, this, [this] {
        // showNormal also brings back a window that minimise-to-tray has hidden.
        showNormal();
        activateWindow();
    });
    connect(menu->addAction(QStringLiteral("Свернуть")), &QAction::triggered, this,
            [this] { hide(); });
    connect(menu->addAction(QStringLiteral("Выход")), &QAction::triggered, this, [this] {
        // The window is restored first because the close prompt is its child and shows only inside
        // it.
        showNormal();
        activateWindow();
        showClosePrompt();
    });
    tray_->setContextMenu(menu);
}

bool MainWindow::runIdle() const {
    return featureHost_->engineIdle();
}

void MainWindow::setStatusCaption(const QString& status) {
    setWindowTitle(QStringLiteral("Quorvel :: ") + status);
}

void MainWindow::setStatusText(const QString& text) {
    statusText_->setText(text);
}

QString MainWindow::statusText() const {
    return statusText_->text();
}

void MainWindow::updateBaseCaption() {
    // The engine's caption text is CP1251 and is converted for Qt.
    basesTab_->pairsGroup->setTitle(fromCp1251(engine_.base().countCaption()));
}

void MainWindow::applyUpperTextLook() {
    QFont font = upperText_->font();
    font.setBold(options_.upperTextBold);
    // upperTextSize is a step, not points: step 0 gives 8 pt and step 2 gives 12 pt.
    font.setPointSize(options_.upperTextSize * 2 + 8);
    upperText_->setFont(font);
    const auto& colours = InterfaceTab::colourList();
    // A saved colour index outside the list is clamped to its first or last entry; for example, -1
    // becomes 0.
    const int index = qBound(0, options_.upperTextColour, static_cast<int>(colours.size()) - 1);
    upperText_->setTextColor(colours[index]);
    // setTextColor affects only the current character format; the palette also covers text drawn
    // in the default format.
    QPalette palette = upperText_->palette();
    palette.setColor(QPalette::Text, colours[index]);
    upperText_->setPalette(palette);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While canClose_ is false, the event is dropped and the prompt is toggled instead, so the
    // window stays open.
    if (canClose_) {
        event->accept();
        return;
    }
    event->ignore();
    requestClose();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && options_.minimiseToTray &&
        QSystemTrayIcon::isSystemTrayAvailable()) {
        // A zero-delay timer runs the hide after the minimise has been handled, not inside the
        // state-change handler.
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A visible prompt stays centred as the window changes size.
    if (closePrompt_ && closePrompt_->isVisible())
        closePrompt_->centre();
}

void MainWindow::requestClose() {
    closePrompt_->centre();
    // This toggles, so a second press of the close button while the prompt shows hides it again.
    closePrompt_->setVisible(!closePrompt_->isVisible());
}

void MainWindow::showClosePrompt() {
    closePrompt_->centre();
    closePrompt_->show();
}

void MainWindow::cancelClose() {
    closePrompt_->hide();
}

} // namespace quorvel
