#pragma once

#include <QUrl>
#include <QWidget>

#include "web/browser/updatecheck.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quorvel {

class HttpClient;
class UserMessages;

// The tab "Программа": the version box with «Найти новую версию», «Искать
// при старте» and the address of the update page. A newer version turns
// the button into «СКАЧАТЬ»; pressing it then opens the download.
class ProgramTab : public QWidget {
    Q_OBJECT
  public:
    ProgramTab(UserMessages& messages, HttpClient& client, QWidget* parent = nullptr);

    // The button: opens a known download, then asks the update page again.
    // byUser false is the start-up check, which stays silent unless it
    // finds a newer version.
    void findNewVersion(bool byUser = true);
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    QUrl download() const { return download_; }
    bool checking() const { return check_.running(); }

    QGroupBox* versionBox;
    QPushButton* findButton;
    QCheckBox* checkAtStart;
    QLineEdit* updateAddress;

  signals:
    // A newer version was found: the tab wants to be shown.
    void newVersionFound();
    // The download address to open in the system's browser.
    void downloadRequested(const QUrl& url);

  private:
    void checkFinished(const UpdateCheckResult& result);

    UserMessages& messages_;
    UpdateCheck check_;
    QUrl download_;
    bool byUser_ = true;
    int timeoutMs_ = 30000;
};

} // namespace quorvel
