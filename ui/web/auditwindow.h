#pragma once

#include <QUrl>
#include <functional>

#include "ui/services/servicewindow.h"
#include "web/audit/auditsettings.h"
#include "web/audit/audittable.h"
#include "web/audit/grouplist.h"

class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QTabBar;
class QTableWidget;

namespace quorvel {

class AuditPanel;
class AuditProgress;
class AuditRun;

// «Аудит сайтов»: groups of sites as tabs, the sortable table of the active
// group with its tick boxes, the checks and the pause, and the run with its
// progress window. Sites and groups live in the audit folder of the data
// folder; the table's logic is AuditTable, the run AuditRun. While a run
// goes on, everything that changes the list or the group is off; sorting
// and ticks stay usable.
class AuditWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit AuditWindow(FeatureHost& host);

    void loadSettings() override;
    void saveSettings() override;

    // Where «Открыть сайт в браузере» and the index commands send an
    // address; the system browser unless a test looks instead.
    void setUrlOpener(std::function<void(const QUrl&)> opener) { openUrl_ = std::move(opener); }

    AuditTable& table() { return table_; }
    const GroupList& groups() const { return groups_; }
    int activeGroup() const { return active_; }
    bool running() const;
    QTableWidget* tableView() const { return view_; }
    QTabBar* groupTabs() const { return tabs_; }
    AuditPanel* panel() const { return panel_; }
    AuditProgress* progress() const { return progress_; }
    AuditRun* run() const { return run_; }
    QMenu* siteMenu() const { return siteMenu_; }
    QAction* action(const QString& objectName) const;

  public slots:
    // «Запустить проверку».
    void startAudit();

  private:
    void buildToolBar();
    void buildMenus();
    QAction* addCommand(QMenu* menu, const QString& caption, const QString& name,
                        void (AuditWindow::*slot)());
    void askSite(int mode);
    void addSite();
    void renameSite();
    void removeSite();
    void moveUp();
    void moveDown();
    void moveSite(bool up);
    void openSite();
    void openYandexIndex();
    void openGoogleIndex();
    void openQuery(AuditCheck check);
    void addGroup();
    void renameGroup();
    void removeGroup();
    void switchGroup(int index);

    void loadGroups();
    void loadGroup(int index);
    void saveGroup();
    void showTable();
    void showRow(int id);
    void tickChanged(int row);
    void sortColumn(int column);
    int selectedRow() const;
    void selectSite(int id);
    void setLocked(bool locked);
    void updateCommands();
    void runEnded(const QString& error);
    void readChecks();
    // Shows why a typed name cannot be taken; false when there is nothing.
    bool refused(const std::string& problem);
    QString cellText(const SiteRow& row, int column) const;
    std::string folder() const;

    AuditSettings settings_;
    AuditTable table_;
    GroupList groups_;
    int active_ = 0;
    AuditRun* run_;
    int checkingSite_ = 0, checkingColumn_ = -1; // the cell that shows "проверка"
    bool showing_ = false;                       // the table is being filled
    std::function<void(const QUrl&)> openUrl_;
    std::function<void(const QString&)> panelAction_;

    QTabBar* tabs_;
    QTableWidget* view_;
    QPlainTextEdit* debug_;
    QCheckBox* checks_[5];
    QSpinBox* pause_;
    AuditPanel* panel_;
    AuditProgress* progress_;
    QMenu* siteMenu_;
    QMenu* tabMenu_;
    QList<QAction*> editing_;      // off during a run
    QList<QAction*> siteCommands_; // on only while a row is selected
};

} // namespace quorvel
