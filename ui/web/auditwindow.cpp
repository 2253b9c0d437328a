/*
 * The site audit window. Sites live in table_, whose rows carry stable ids, and are split into
 * groups shown as tabs, one site file per group in the audit folder. view_ mirrors table_ through
 * showTable and showRow. Every edit changes table_, redraws, then calls saveGroup. AuditRun works
 * on table_ and reports by site id; while it runs, the editing actions and the tabs are disabled.
 * Commands that need input set panelAction_ and open AuditPanel, and the action runs on OK.
 * loadSettings reads settings and groups; saveSettings stops any run and writes both back.
 */
#include "ui/web/auditwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>

#include "shell/datafolder.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/usermessages.h"
#include "ui/web/auditpanel.h"
#include "ui/web/auditprogress.h"
#include "web/audit/auditrun.h"

namespace quorvel {
namespace {

// One caption per site field, in field order. Column i of the view shows site.fields[i].
const char* const kCaptions[kSiteFieldCount] = {"Сайт",   "ТИЦ",    "Каталог", "PR",   "Dmoz",
                                                "Яндекс", "Google", "Дата",    "Время"};

// The check boxes in the order the window shows them.
struct CheckBoxInfo {
    AuditCheck check;
    const char* caption;
};
// Each box is stored in checks_ by its check's enum value, so this order only sets where the boxes
// appear.
const CheckBoxInfo kCheckBoxes[] = {{AuditCheck::Tic, "ТИЦ и Каталог"},
                                    {AuditCheck::Pr, "PR"},
                                    {AuditCheck::Dmoz, "Dmoz"},
                                    {AuditCheck::Yandex, "Яндекс"},
                                    {AuditCheck::Google, "Google"}};

enum PanelMode { AddSite, RenameSite, RemoveSite };

// Engine strings are Windows-1251 bytes, and this converts them for display.
QString text(const std::string& cp1251Text) {
    return fromCp1251(cp1251Text);
}

} // namespace

// Pages are always opened through openUrl_, which by default hands the URL to the desktop's
// browser.
AuditWindow::AuditWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Аудит сайтов")), run_(new AuditRun(table_, this)),
      openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("auditWindow"));
    // Until loadSettings runs, the size comes from the defaults in settings_.
    resize(settings_.width, settings_.height);
    auto* layout = new QVBoxLayout(this);
    buildToolBar();
    // Found by object name and set as the layout's menu bar, so the toolbar sits above everything
    // else.
    layout->setMenuBar(findChild<QToolBar*>(QStringLiteral("auditTools")));

    auto* options = new QHBoxLayout;
    for (const CheckBoxInfo& info : kCheckBoxes) {
        auto* box = new QCheckBox(QString::fromUtf8(info.caption), this);
        box->setObjectName(QStringLiteral("check_") +
                           QString::fromUtf8(checkName(info.check).data()));
        checks_[static_cast<int>(info.check)] = box;
        options->addWidget(box);
    }
    options->addSpacing(16);
    options->addWidget(new QLabel(QStringLiteral("Задержка"), this));
    pause_ = new QSpinBox(this);
    pause_->setObjectName(QStringLiteral("pause"));
    // loadSettings clamps a stored pause into this range.
    pause_->setRange(-1, 3600);
    pause_->setSuffix(QStringLiteral(" с"));
    options->addWidget(pause_);
    options->addStretch(1);
    layout->addLayout(options);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("groups"));
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tabs_);

    auto* split = new QSplitter(Qt::Vertical, this);
    view_ = new QTableWidget(0, kSiteFieldCount, split);
    view_->setObjectName(QStringLiteral("sites"));
    QStringList captions;
    for (const char* caption : kCaptions)
        captions << QString::fromUtf8(caption);
    view_->setHorizontalHeaderLabels(captions);
    // A click on a header sorts through sortColumn.
    view_->horizontalHeader()->setSectionsClickable(true);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setColumnWidth(kAddress, 220);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only one row at a time can be selected, and selectedRow reads the first selected item.
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells can't be edited. Only the check box in the address column changes data, through
    // itemChanged.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    debug_ = new QPlainTextEdit(split);
    debug_->setObjectName(QStringLiteral("debug"));
    debug_->setReadOnly(true);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    panel_ = new AuditPanel(this);
    layout->addWidget(panel_);
    progress_ = new AuditProgress(this);
    buildMenus();

    // panelAction_ is the one pending action. If another command opens the panel before OK, its
    // action replaces the earlier one.
    connect(panel_, &AuditPanel::accepted, this, [this](const QString& typed) {
        if (panelAction_)
            panelAction_(typed);
    });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &AuditWindow::sortColumn);
    // showing_ filters out the itemChanged signals caused by the window's own setText and
    // setCheckState. Only the user's ticks in the address column reach tickChanged.
    connect(view_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!showing_ && item->column() == kAddress)
            tickChanged(item->row());
    });
    connect(view_, &QTableWidget::itemSelectionChanged, this, &AuditWindow::updateCommands);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { siteMenu_->popup(view_->viewport()->mapToGlobal(at)); });
    connect(tabs_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { tabMenu_->popup(tabs_->mapToGlobal(at)); });
    connect(tabs_, &QTabBar::currentChanged, this, &AuditWindow::switchGroup);

    connect(run_, &AuditRun::siteStarted, this, [this](int id) {
        selectSite(id);
        const int row = table_.rowOf(id);
        if (row >= 0)
            progress_->showSite(text(table_.row(row).site.address()));
    });
    // checkingSite_ and checkingColumn_ make cellText show «проверка» in that one cell.
    connect(run_, &AuditRun::checkStarted, this, [this](int id, int column, const QString& title) {
        checkingSite_ = id;
        checkingColumn_ = column;
        progress_->setWindowTitle(title);
        showRow(id);
    });
    connect(run_, &AuditRun::statusChanged, progress_, &AuditProgress::showStatus);
    connect(run_, &AuditRun::rowChanged, this, [this](int id) {
        // Only rowChanged for the site being checked clears the marker; other ids leave it in
        // place.
        if (id == checkingSite_)
            checkingColumn_ = -1;
        showRow(id);
    });
    // The debug pane below the table shows the page text read for the TIC check.
    connect(run_, &AuditRun::ticPageRead, debug_, &QPlainTextEdit::setPlainText);
    // The second argument is ignored.
    connect(run_, &AuditRun::finished, this,
            [this](const QString& error, bool) { runEnded(error); });
    // Cancel goes straight to the run. The window unlocks only in runEnded, once finished arrives.
    connect(progress_, &AuditProgress::cancelRequested, run_, &AuditRun::cancel);

    // Nothing is selected yet, so the site commands start disabled.
    updateCommands();
}

void AuditWindow::buildToolBar() {
    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("auditTools"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A true editing flag puts the action in editing_, which setLocked disables during a run.
    auto add = [&](const QString& caption, const QString& name, auto slot, bool editing) {
        QAction* a = tools->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        if (editing)
            editing_ << a;
        return a;
    };
    // Start is itself an editing action, so a second run can't start while one is going.
    add(QStringLiteral("Запустить проверку"), QStringLiteral("startAudit"),
        &AuditWindow::startAudit, true);
    tools->addSeparator();
    // The tick commands stay enabled during a run; they change only the ticked flags and redraw.
    add(
        QStringLiteral("Отметить все"), QStringLiteral("tickAll"),
        [this] {
            table_.tickAll();
            showTable();
        },
        false);
    add(
        QStringLiteral("Инвертировать отмеченное"), QStringLiteral("invertTicks"),
        [this] {
            table_.invertTicks();
            showTable();
        },
        false);
    add(
        QStringLiteral("Снять отметки"), QStringLiteral("clearTicks"),
        [this] {
            table_.clearTicks();
            showTable();
        },
        false);
    tools->addSeparator();
    // The move commands are in both lists: they need a selected row and no run.
    siteCommands_ << add(QStringLiteral("Переместить сайт вверх на позицию"),
                         QStringLiteral("moveUp"), &AuditWindow::moveUp, true);
    siteCommands_ << add(QStringLiteral("Переместить сайт вниз на позицию"),
                         QStringLiteral("moveDown"), &AuditWindow::moveDown, true);
}

// Every action made here goes into editing_. Callers add the ones that need a selected row to
// siteCommands_.
QAction* AuditWindow::addCommand(QMenu* menu, const QString& caption, const QString& name,
                                 void (AuditWindow::*slot)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    editing_ << a;
    return a;
}

void AuditWindow::buildMenus() {
    siteMenu_ = new QMenu(this);
    siteMenu_->setObjectName(QStringLiteral("siteMenu"));
    addCommand(siteMenu_, QStringLiteral("Добавить сайт"), QStringLiteral("addSite"),
               &AuditWindow::addSite);
    siteCommands_ << addCommand(siteMenu_, QStringLiteral("Переименовать сайт"),
                                QStringLiteral("renameSite"), &AuditWindow::renameSite);
    siteCommands_ << addCommand(siteMenu_, QStringLiteral("Удалить сайт"),
                                QStringLiteral("removeSite"), &AuditWindow::removeSite);
    // Opening a page changes nothing, so these stay usable during a run.
    auto open = [this](const QString& caption, const QString& name, void (AuditWindow::*slot)()) {
        QAction* a = siteMenu_->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        // In siteCommands_ but not in editing_, so updateCommands enables it whenever a row is
        // selected, even during a run.
        siteCommands_ << a;
    };
    open(QStringLiteral("Открыть сайт в браузере"), QStringLiteral("openSite"),
         &AuditWindow::openSite);
    open(QStringLiteral("Посмотреть индексацию яндекса в браузере"),
         QStringLiteral("openYandexIndex"), &AuditWindow::openYandexIndex);
    open(QStringLiteral("Посмотреть индексацию google в браузере"),
         QStringLiteral("openGoogleIndex"), &AuditWindow::openGoogleIndex);
    siteMenu_->addSeparator();
    // Group commands need no selected row, so they are only in editing_.
    addCommand(siteMenu_, QStringLiteral("Добавить новую группу"), QStringLiteral("addGroup"),
               &AuditWindow::addGroup);
    addCommand(siteMenu_, QStringLiteral("Переименовать активную группу"),
               QStringLiteral("renameGroup"), &AuditWindow::renameGroup);
    addCommand(siteMenu_, QStringLiteral("Удалить активную группу"), QStringLiteral("removeGroup"),
               &AuditWindow::removeGroup);
    siteMenu_->addSeparator();
    // This action has no connection, so choosing it just closes the menu.
    siteMenu_->addAction(QStringLiteral("Отмена"));

    tabMenu_ = new QMenu(this);
    tabMenu_->setObjectName(QStringLiteral("tabMenu"));
    addCommand(tabMenu_, QStringLiteral("Добавить новую группу"), QStringLiteral("tabAddGroup"),
               &AuditWindow::addGroup);
    addCommand(tabMenu_, QStringLiteral("Переименовать активную"), QStringLiteral("tabRenameGroup"),
               &AuditWindow::renameGroup);
    addCommand(tabMenu_, QStringLiteral("Удалить активную"), QStringLiteral("tabRemoveGroup"),
               &AuditWindow::removeGroup);
    tabMenu_->addSeparator();
    tabMenu_->addAction(QStringLiteral("Отмена"));
}

// Looks the action up by object name among the window's children, with nullptr when none has that
// name.
QAction* AuditWindow::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

bool AuditWindow::running() const {
    return run_->running();
}

std::string AuditWindow::folder() const {
    return auditFolder(host_.data().path());
}

// Settings and groups

void AuditWindow::loadSettings() {
    // The error_code overload never throws, and a failure is not reported here.
    std::error_code ec;
    std::filesystem::create_directories(folder(), ec);
    Settings file;
    // A load error is reported, but settings_ is still read from whatever the file holds.
    if (IoError e = file.load(auditSettingsPath(host_.data().path())); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
    settings_.load(file);
    resize(settings_.width, settings_.height);
    move(settings_.left, settings_.top);
    if (settings_.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    for (AuditCheck check : kAuditChecks)
        checks_[static_cast<int>(check)]->setChecked(settings_.isEnabled(check));
    // Clamped, so an out-of-range stored value, say 5000, becomes 3600.
    pause_->setValue(qBound(pause_->minimum(), settings_.pauseSeconds, pause_->maximum()));
    loadGroups();
}

void AuditWindow::saveSettings() {
    // A run at exit stops first, so the sites are stored as they stand.
    run_->cancel();
    // Stores the current boxes and pause in settings_ before writing.
    readChecks();
    settings_.maximized = isMaximized();
    // Geometry is stored only in the normal state, so a maximized exit keeps the last normal size
    // and position.
    if (!settings_.maximized) {
        settings_.left = x();
        settings_.top = y();
        settings_.width = width();
        settings_.height = height();
    }
    Settings file;
    const std::string path = auditSettingsPath(host_.data().path());
    // If the settings file can't be read, the save stops here, before anything is written, the
    // site group included.
    if (IoError e = file.load(path); e.failed())
        return;
    // Written into the loaded file's content, so settings_ updates its keys in place.
    settings_.save(file);
    if (IoError e = file.save(path); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
    saveGroup();
}

// Copies the check boxes and the pause into settings_; startAudit and saveSettings call it.
void AuditWindow::readChecks() {
    for (AuditCheck check : kAuditChecks)
        settings_.enabled[static_cast<int>(check)] = checks_[static_cast<int>(check)]->isChecked();
    settings_.pauseSeconds = pause_->value();
}

void AuditWindow::loadGroups() {
    if (IoError e = groups_.load(folder()); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
    // ensureOne leaves at least one group, so index 0 below exists.
    groups_.ensureOne();
    // Without the blocker, each index change while the tabs are rebuilt would call switchGroup.
    const QSignalBlocker quiet(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (const SiteGroup& group : groups_.groups())
        tabs_->addTab(text(group.name));
    tabs_->setCurrentIndex(0);
    // Loaded by hand because the blocker kept currentChanged from arriving.
    loadGroup(0);
}

void AuditWindow::loadGroup(int index) {
    // active_ is set first, so a later saveGroup writes to this group's file.
    active_ = index;
    std::vector<SiteRecord> sites;
    const std::string path = siteFilePath(folder(), groups_.groups()[index].stem);
    if (IoError e = readSiteFile(path, sites); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
    // After a read error the table shows whatever sites were read.
    table_.setSites(sites);
    showTable();
}

void AuditWindow::saveGroup() {
    // Nothing is written while active_ names no group.
    if (active_ >= groups_.size())
        return;
    const std::string path = siteFilePath(folder(), groups_.groups()[active_].stem);
    if (IoError e = writeSiteFile(path, table_.sites()); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
}

void AuditWindow::switchGroup(int index) {
    // Ignores -1 (no tabs), a click on the active tab, and any switch during a run.
    if (index < 0 || index == active_ || running())
        return;
    saveGroup();
    loadGroup(index);
}

void AuditWindow::addGroup() {
    panelAction_ = [this](const QString& typed) {
        const std::string name = toCp1251(typed);
        // An empty name is ignored without a message. A name with a problem brings up a warning.
        if (name.empty() || refused(groupNameProblem(name)))
            return;
        // The current group's sites are saved before the table is emptied for the new group.
        saveGroup();
        const int index = groups_.add(name);
        if (IoError e = groups_.save(folder()); e.failed())
            host_.messages().error(this, ioErrorText(e.path, e.reason));
        table_.setSites({});
        active_ = index;
        saveGroup(); // makes the new group's site file
        // active_ and the table are already set, so the tab change needs no reaction.
        const QSignalBlocker quiet(tabs_);
        tabs_->addTab(typed);
        tabs_->setCurrentIndex(index);
        showTable();
    };
    panel_->ask(QStringLiteral("Добавить группу"), QStringLiteral("Введите имя группы"));
}

void AuditWindow::renameGroup() {
    panelAction_ = [this](const QString& typed) {
        const std::string name = toCp1251(typed);
        if (name.empty() || refused(groupNameProblem(name)))
            return;
        groups_.rename(active_, name);
        if (IoError e = groups_.save(folder()); e.failed())
            host_.messages().error(this, ioErrorText(e.path, e.reason));
        // The sites move to the new stem's file now, not at some later save.
        saveGroup();
        // The tab shows the typed text, not the converted bytes.
        tabs_->setTabText(active_, typed);
    };
    panel_->ask(QStringLiteral("Переименовать группу"), QStringLiteral("Введите имя группы"),
                tabs_->tabText(active_));
}

void AuditWindow::removeGroup() {
    // The last group can't be removed, and nothing says so.
    if (tabs_->count() <= 1)
        return;
    // The sites are saved first. After the removal, loadGroups rebuilds the tabs and opens the
    // first group.
    saveGroup();
    groups_.remove(active_);
    if (IoError e = groups_.save(folder()); e.failed())
        host_.messages().error(this, ioErrorText(e.path, e.reason));
    loadGroups();
}

// Returns true after warning when problem is not empty, and false when there is nothing to warn
// about.
bool AuditWindow::refused(const std::string& problem) {
    if (problem.empty())
        return false;
    host_.messages().warning(this, QString::fromStdString(problem));
    return true;
}

// Sites

void AuditWindow::addSite() {
    panelAction_ = [this](const QString& typed) {
        const std::string address = toCp1251(typed);
        if (address.empty() || refused(siteAddressProblem(address)))
            return;
        // When addSite reports no change, the table is neither redrawn nor saved.
        if (table_.addSite(address)) {
            showTable();
            saveGroup();
        }
    };
    panel_->ask(QStringLiteral("Добавить сайт"), QStringLiteral("Адрес сайта"));
}

void AuditWindow::renameSite() {
    const int row = selectedRow();
    if (row < 0)
        return;
    // The action keeps the id, not the row. A sort, a move or a removal before OK can change the
    // row, and rowOf finds it again or gives -1, which makes the action do nothing.
    const int id = table_.row(row).id;
    panelAction_ = [this, id](const QString& typed) {
        const std::string address = toCp1251(typed);
        const int at = table_.rowOf(id);
        if (at < 0 || address.empty() || refused(siteAddressProblem(address)))
            return;
        table_.renameSite(at, address);
        showRow(id);
        saveGroup();
    };
    panel_->ask(QStringLiteral("Переименовать сайт"), QStringLiteral("Адрес сайта"),
                text(table_.row(row).site.address()));
}

void AuditWindow::removeSite() {
    const int row = selectedRow();
    if (row < 0)
        return;
    const int id = table_.row(row).id;
    panelAction_ = [this, id](const QString&) {
        const int at = table_.rowOf(id);
        if (at < 0)
            return;
        table_.removeSite(at);
        showTable();
        saveGroup();
    };
    // The empty prompt makes the panel ask «Вы уверены?» instead of showing a field.
    panel_->ask(QStringLiteral("Удалить сайт"), QString());
}

void AuditWindow::moveUp() {
    moveSite(true);
}

void AuditWindow::moveDown() {
    moveSite(false);
}

void AuditWindow::moveSite(bool up) {
    const int row = selectedRow();
    if (row < 0)
        return;
    // The id is kept because the row changes: a site moved up from row 3 is reselected at row 2.
    const int id = table_.row(row).id;
    if (up)
        table_.moveUp(row);
    else
        table_.moveDown(row);
    showTable();
    selectSite(id);
    saveGroup();
}

void AuditWindow::openSite() {
    const int row = selectedRow();
    if (row < 0)
        return;
    const std::string& address = table_.row(row).site.address();
    // A missing result or a URL without a host leads to the warning.
    const std::optional<std::string> url = browserAddress(address);
    const QUrl target = url ? QUrl(text(*url)) : QUrl();
    if (!target.isValid() || target.host().isEmpty()) {
        host_.messages().warning(
            this, QStringLiteral("«%1» не адрес сайта: в браузере открываются только адреса "
                                 "http:// и https://.")
                      .arg(text(address)));
        return;
    }
    openUrl_(target);
}

void AuditWindow::openYandexIndex() {
    openQuery(AuditCheck::Yandex);
}

void AuditWindow::openGoogleIndex() {
    openQuery(AuditCheck::Google);
}

void AuditWindow::openQuery(AuditCheck check) {
    const int row = selectedRow();
    if (row < 0)
        return;
    // settings_.host(check) gives the search host the query URL is built on.
    const QUrl url = auditQueryUrl(settings_.host(check), check, table_.row(row).site.address());
    const QString scheme = url.scheme().toLower();
    // Only http and https URLs are opened; any other URL is dropped without a message.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        openUrl_(url);
}

// The run

void AuditWindow::startAudit() {
    // Nothing starts while a run is going or when the table is empty.
    if (running() || table_.size() == 0)
        return;
    readChecks();
    run_->setSettings(settings_);
    // begin comes before start, so the cancel button is enabled and the labels are cleared before
    // the first signal arrives.
    progress_->begin();
    setLocked(true);
    run_->start();
}

void AuditWindow::runEnded(const QString& error) {
    // Clears the marker, redraws every row and saves the results to the group's file.
    checkingColumn_ = -1;
    showTable();
    saveGroup();
    setLocked(false);
    progress_->hide();
    // An error is shown only after the window is unlocked and the progress window is hidden.
    if (!error.isEmpty())
        host_.messages().error(this, error);
}

// Only the tabs and the editing_ actions are switched; the tick actions and the page-opening
// actions keep their state.
void AuditWindow::setLocked(bool locked) {
    tabs_->setEnabled(!locked);
    for (QAction* a : editing_)
        a->setEnabled(!locked);
    updateCommands();
}

void AuditWindow::updateCommands() {
    const bool selected = selectedRow() >= 0;
    for (QAction* a : siteCommands_)
        a->setEnabled(selected && (!editing_.contains(a) || !running()));
}

// The table view

QString AuditWindow::cellText(const SiteRow& row, int column) const {
    // The site and column being checked show this marker instead of their value.
    if (row.id == checkingSite_ && column == checkingColumn_)
        return QStringLiteral("проверка");
    const std::string& value = row.site.fields[column];
    // Dates and times are stored as ISO and "HH:mm:ss" text and shown in the locale's short
    // format.
    if (column == kDate) {
        const QDate date = QDate::fromString(text(value), Qt::ISODate);
        if (date.isValid())
            return QLocale().toString(date, QLocale::ShortFormat);
    } else if (column == kTime) {
        const QTime time = QTime::fromString(text(value), QStringLiteral("HH:mm:ss"));
        if (time.isValid())
            return QLocale().toString(time, QLocale::ShortFormat);
    }
    // A value that doesn't parse is shown as stored.
    return text(value);
}

void AuditWindow::showTable() {
    // Here 0 stands for "nothing selected".
    const int selected = selectedRow() >= 0 ? table_.row(selectedRow()).id : 0;
    showing_ = true;
    // Shrinking drops the extra items. New rows have no items, and the loop creates them.
    view_->setRowCount(table_.size());
    for (int row = 0; row < table_.size(); ++row) {
        for (int column = 0; column < kSiteFieldCount; ++column)
            if (!view_->item(row, column))
                view_->setItem(row, column, new QTableWidgetItem);
        showRow(table_.row(row).id);
    }
    showing_ = false;
    // The selection is restored only if that site is still in the table.
    if (selected != 0 && table_.rowOf(selected) >= 0)
        selectSite(selected);
    updateCommands();
}

void AuditWindow::showRow(int id) {
    const int row = table_.rowOf(id);
    // Skips ids that are gone and rows the view doesn't have yet.
    if (row < 0 || row >= view_->rowCount())
        return;
    // showTable calls this with showing_ already true, so the old value is put back rather than
    // set to false.
    const bool wasShowing = showing_;
    showing_ = true;
    const SiteRow& site = table_.row(row);
    for (int column = 0; column < kSiteFieldCount; ++column) {
        QTableWidgetItem* item = view_->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            view_->setItem(row, column, item);
        }
        item->setText(cellText(site, column));
        if (column == kAddress) {
            // Only the address cell is checkable, and its check shows the row's ticked flag.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(site.ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    showing_ = wasShowing;
}

void AuditWindow::tickChanged(int row) {
    if (row < 0 || row >= table_.size())
        return;
    // Copies the user's tick into table_. Nothing is saved until the next saveGroup.
    table_.row(row).ticked = view_->item(row, kAddress)->checkState() == Qt::Checked;
}

void AuditWindow::sortColumn(int column) {
    const int row = selectedRow();
    const int selected = row >= 0 ? table_.row(row).id : 0;
    table_.sortBy(column);
    showTable();
    if (selected != 0)
        selectSite(selected);
}

int AuditWindow::selectedRow() const {
    const QList<QTableWidgetItem*> items = view_->selectedItems();
    // A selected item whose row lies beyond table_ counts as no selection, giving -1.
    return items.isEmpty() || items.first()->row() >= table_.size() ? -1 : items.first()->row();
}

void AuditWindow::selectSite(int id) {
    const int row = table_.rowOf(id);
    if (row < 0)
        return;
    view_->selectRow(row);
    // Scrolls the selected row into view by its address cell.
    view_->scrollToItem(view_->item(row, kAddress));
}

} // namespace quorvel
