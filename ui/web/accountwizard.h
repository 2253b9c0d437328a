#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace quorvel {

class AccountList;
class Random;
class UserMessages;

// «Мастер учетных записей»: three pages — the site address, the XML-RPC
// endpoint, the login and password — and «Создать» stores the account in
// the list. It refuses what the list's line format cannot hold (a blank in
// the password, say) with a message that says so.
class AccountWizard : public QDialog {
    Q_OBJECT
  public:
    AccountWizard(AccountList& list, Random& random, UserMessages& messages,
                  QWidget* parent = nullptr);

    // Starts on the first page with the fields given (all empty to create).
    void start(const QString& site, const QString& login, const QString& password);

    QLineEdit* siteField() const { return site_; }
    QLineEdit* endpointField() const { return endpoint_; }
    QLineEdit* loginField() const { return login_; }
    QLineEdit* passwordField() const { return password_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* createButton() const { return create_; }
    int page() const;

  signals:
    // An account was stored; the chooser reloads.
    void saved();

  private:
    void goNext();
    void goBack();
    void save();
    void showPage(int page);

    AccountList& list_;
    Random& random_;
    UserMessages& messages_;
    QStackedWidget* pages_;
    QLineEdit* site_;
    QLineEdit* endpoint_;
    QLineEdit* login_;
    QLineEdit* password_;
    QPushButton* back_;
    QPushButton* next_;
    QPushButton* create_;
};

} // namespace quorvel
