/*
 * The default UserMessages opens a modal QMessageBox titled "Quorvel" for each call and blocks
 * until the user closes it. Subclasses override these virtuals to avoid the dialogs. ioErrorText
 * joins a path and a reason into one Russian sentence.
 */
#include "ui/usermessages.h"

#include <QMessageBox>

namespace quorvel {

void UserMessages::warning(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QStringLiteral("Quorvel"), text);
}

void UserMessages::error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Quorvel"), text);
}

void UserMessages::information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QStringLiteral("Quorvel"), text);
}

bool UserMessages::confirm(QWidget* parent, const QString& text) {
    // Any answer but OK, closing the box included, gives false.
    return QMessageBox::question(parent, QStringLiteral("Quorvel"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

// Both strings are read as UTF-8 by fromStdString.
QString ioErrorText(const std::string& path, const std::string& reason) {
    return QStringLiteral("Ошибка ввода-вывода: файл «%1» — %2.")
        .arg(QString::fromStdString(path), QString::fromStdString(reason));
}

} // namespace quorvel
