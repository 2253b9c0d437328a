/*
 * A modal dialog with three stacked pages: the site, the endpoint, and the login and password.
 * showPage keeps the Back, Next and Create buttons matched to the page index. goNext checks the
 * site when it leaves the first page and fills in a default endpoint. save converts the fields to
 * Windows-1251, checks them with accountFault and stores them through AccountList. It reports
 * every outcome through UserMessages, then emits saved and accepts. start resets the fields and
 * returns to the first page before each use.
 */
#include "ui/web/accountwizard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/text/cp1251.h"
#include "ui/usermessages.h"
#include "web/blog/accountlist.h"

namespace quorvel {

namespace {

// Puts one captioned field on a page of its own, and the stretch keeps both at the top.
QWidget* fieldPage(QWidget* parent, const QString& caption, QLineEdit* field) {
    auto* widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new QLabel(caption, widget));
    layout->addWidget(field);
    layout->addStretch(1);
    return widget;
}

// Gives the Windows-1251 bytes the engine works with. Login and password in save don't use it:
// they go through fromUtf8Exactly and are refused when that fails.
std::string codePage(const QString& text) {
    return cp1251::fromUtf8(text.toStdString());
}

} // namespace

AccountWizard::AccountWizard(AccountList& list, Random& random, UserMessages& messages,
                             QWidget* parent)
    : QDialog(parent), list_(list), random_(random), messages_(messages) {
    setWindowTitle(QStringLiteral("Мастер учетных записей"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    site_ = new QLineEdit(this);
    site_->setObjectName(QStringLiteral("siteAddress"));
    endpoint_ = new QLineEdit(this);
    endpoint_->setObjectName(QStringLiteral("endpoint"));
    login_ = new QLineEdit(this);
    login_->setObjectName(QStringLiteral("login"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);

    pages_ = new QStackedWidget(this);
    // Page indices are 0 for the site, 1 for the endpoint and 2 for the credentials. showPage and
    // goNext rely on this order and on 2 being the last page.
    pages_->addWidget(
        fieldPage(pages_, QStringLiteral("Адрес сайта с http:// или https://"), site_));
    pages_->addWidget(fieldPage(pages_, QStringLiteral("Адрес API сервера"), endpoint_));
    auto* credentials = new QWidget(pages_);
    auto* form = new QFormLayout(credentials);
    form->addRow(QStringLiteral("Пользователь"), login_);
    form->addRow(QStringLiteral("Пароль"), password_);
    pages_->addWidget(credentials);

    back_ = new QPushButton(QStringLiteral("Назад"), this);
    next_ = new QPushButton(QStringLiteral("Далее"), this);
    create_ = new QPushButton(QStringLiteral("Создать"), this);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {back_, next_, create_, cancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    connect(next_, &QPushButton::clicked, this, &AccountWizard::goNext);
    connect(back_, &QPushButton::clicked, this, &AccountWizard::goBack);
    connect(create_, &QPushButton::clicked, this, &AccountWizard::save);
    // Cancel closes the dialog without touching the list.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AccountWizard::start(const QString& site, const QString& login, const QString& password) {
    site_->setText(site);
    // The endpoint starts empty because goNext fills it from the site when the first page is left.
    endpoint_->clear();
    login_->setText(login);
    password_->setText(password);
    // This also sets the buttons: Back hidden, Next shown, Create hidden.
    showPage(0);
}

int AccountWizard::page() const {
    return pages_->currentIndex();
}

// For index 2, Back is visible, Next is hidden and only Create remains to go on with.
void AccountWizard::showPage(int index) {
    pages_->setCurrentIndex(index);
    back_->setVisible(index > 0);
    next_->setVisible(index < 2);
    create_->setVisible(index == 2);
}

void AccountWizard::goNext() {
    // Only leaving the first page runs a check. A site that normalizes to an empty string keeps
    // the user on page 0 with a warning.
    if (page() == 0) {
        const std::string site = normalizedSiteAddress(codePage(site_->text()));
        if (site.empty()) {
            messages_.warning(this, QStringLiteral("Укажите адрес сайта с http:// или https://"));
            return;
        }
        // The normalized address is written back for the user to see. The endpoint is set to the
        // site's default each time, so going back to page 0 and forward again replaces an endpoint
        // the user edited.
        site_->setText(QString::fromStdString(cp1251::toUtf8(site)));
        endpoint_->setText(QString::fromStdString(cp1251::toUtf8(defaultEndpoint(site))));
    }
    showPage(page() + 1);
}

void AccountWizard::goBack() {
    showPage(qMax(0, page() - 1));
}

void AccountWizard::save() {
    BlogAccount account;
    // The site is taken as shown, but the endpoint is trimmed first.
    account.site = codePage(site_->text());
    account.endpoint = codePage(endpoint_->text().trimmed());
    // If either conversion fails, only the warning appears: nothing is stored and the dialog stays
    // open on the last page.
    if (!cp1251::fromUtf8Exactly(login_->text().toStdString(), account.login) ||
        !cp1251::fromUtf8Exactly(password_->text().toStdString(), account.password)) {
        messages_.warning(this, QStringLiteral("В логине или пароле есть знак, которого нет в "
                                               "кодировке Windows-1251: такой сохранить нельзя."));
        return;
    }
    // accountFault returns a message for a record the list can't hold, and an empty string when
    // the record is acceptable. The message is shown unchanged.
    if (const std::string fault = accountFault(account); !fault.empty()) {
        messages_.warning(this, QString::fromStdString(fault));
        return;
    }
    AccountList::Saved saved;
    // save reports through saved whether the account was new or replaced an existing one, and the
    // message below depends on that.
    if (IoError e = list_.save(account, random_, saved); e.failed()) {
        messages_.error(this, ioErrorText(e.path, e.reason));
        return;
    }
    messages_.information(this, saved == AccountList::Saved::Added
                                    ? QStringLiteral("Сохранено")
                                    : QStringLiteral("Настройки изменены"));
    // Cleared so the password does not remain in the field after the dialog closes.
    password_->clear();
    // The local variable named saved hides the signal, so this-> is needed to emit the signal.
    emit this->saved();
    accept();
}

} // namespace quorvel
