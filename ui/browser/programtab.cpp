/*
 * Builds the version box and runs the update check through UpdateCheck. findNewVersion first opens
 * any download already found, then starts a new check of the update page. checkFinished turns the
 * button into «СКАЧАТЬ» when a newer version is reported and restores it otherwise. byUser_
 * records who started the last check, so the "no news" message appears only for the button.
 */
#include "ui/browser/programtab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/usermessages.h"
#include "web/browser/programversion.h"

namespace quorvel {

ProgramTab::ProgramTab(UserMessages& messages, HttpClient& client, QWidget* parent)
    : QWidget(parent), messages_(messages), check_(client) {
    setObjectName(QStringLiteral("programTab"));
    auto* layout = new QVBoxLayout(this);
    versionBox = new QGroupBox(versionCaption(), this);
    auto* form = new QFormLayout(versionBox);
    findButton = new QPushButton(QStringLiteral("Найти новую версию"), versionBox);
    findButton->setObjectName(QStringLiteral("findNewVersion"));
    checkAtStart = new QCheckBox(QStringLiteral("Искать при старте"), versionBox);
    updateAddress = new QLineEdit(versionBox);
    updateAddress->setObjectName(QStringLiteral("updateAddress"));
    updateAddress->setPlaceholderText(QStringLiteral("https://сервер/d.html"));
    form->addRow(findButton, checkAtStart);
    form->addRow(QStringLiteral("Страница обновлений:"), updateAddress);
    layout->addWidget(versionBox);
    layout->addStretch(1);

    // The button always passes true; the start-up call passes false.
    connect(findButton, &QPushButton::clicked, this, [this] { findNewVersion(true); });
    connect(&check_, &UpdateCheck::finished, this, &ProgramTab::checkFinished);
}

void ProgramTab::findNewVersion(bool byUser) {
    // Pressing «СКАЧАТЬ» opens the known download and still checks again, so the button keeps
    // following the update page's current answer.
    if (download_.isValid())
        emit downloadRequested(download_);
    const QString address = updateAddress->text().trimmed();
    if (address.isEmpty()) {
        if (byUser)
            messages_.information(this, QStringLiteral("Адрес страницы обновлений не задан."));
        return;
    }
    // byUser_ is kept for checkFinished, which runs later when the check ends.
    byUser_ = byUser;
    // The address goes through QUrl::fromUserInput, so an address typed without a scheme is still
    // accepted.
    check_.start(QUrl::fromUserInput(address), *VersionNumber::parse(programVersion()), timeoutMs_);
}

void ProgramTab::checkFinished(const UpdateCheckResult& result) {
    // Failures are shown whether or not the user started the check.
    if (!result.ok) {
        messages_.warning(this, result.error);
        return;
    }
    // The button's current font is copied, so only boldness changes.
    QFont font = findButton->font();
    if (result.newer) {
        download_ = result.page.download;
        findButton->setText(QStringLiteral("СКАЧАТЬ"));
        findButton->setStyleSheet(QStringLiteral("color: blue;"));
        font.setBold(true);
        findButton->setFont(font);
        emit newVersionFound();
        messages_.information(this, QStringLiteral("Найдена новая версия ") + result.page.label);
        return;
    }
    // Without a newer version the download is forgotten, so the next press only checks again.
    download_ = QUrl();
    findButton->setText(QStringLiteral("Найти новую версию"));
    findButton->setStyleSheet(QString());
    font.setBold(false);
    findButton->setFont(font);
    if (byUser_)
        messages_.information(
            this, QStringLiteral("Новых версий не найдено, Вы используете самую последнюю."));
}

} // namespace quorvel
