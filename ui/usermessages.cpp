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

QString ioErrorText(const std::string& path, const std::string& reason) {
    return QStringLiteral("Ошибка ввода-вывода: файл «%1» — %2.")
        .arg(QString::fromStdString(path), QString::fromStdString(reason));
}

} // namespace quorvel
