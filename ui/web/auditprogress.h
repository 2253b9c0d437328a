#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace quorvel {

// The small always-on-top window of an audit run: the current check as its
// caption, the site, the status and «Отмена». After «Отмена» it says so and
// waits, its button off, until the run has really ended.
class AuditProgress : public QWidget {
    Q_OBJECT
  public:
    explicit AuditProgress(QWidget* parent = nullptr);

    void begin();
    void showSite(const QString& address);
    void showStatus(const QString& status);

    QLabel* siteText() const { return site_; }
    QLabel* statusText() const { return status_; }
    QPushButton* cancelButton() const { return cancel_; }

  signals:
    void cancelRequested();

  private:
    QLabel* site_;
    QLabel* status_;
    QPushButton* cancel_;
};

} // namespace quorvel
