#include "shell/qt/officeconverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quorvel {
namespace {

constexpr int kConversionTimeoutMs = 120000;

bool runConversion(const QStringList& arguments, QString& error) {
    QProcess process;
    process.start(OfficeConverter::program(), arguments);
    if (!process.waitForStarted()) {
        error = OfficeConverter::notInstalledMessage();
        return false;
    }
    if (!process.waitForFinished(kConversionTimeoutMs)) {
        process.kill();
        error = QStringLiteral("LibreOffice не ответил за отведённое время.");
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("LibreOffice не смог преобразовать документ: %1")
                    .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// A private LibreOffice profile, so that a conversion neither waits for nor
// disturbs a Writer the user has open.
QString profileArgument(const QTemporaryDir& dir) {
    return QStringLiteral("-env:UserInstallation=file://") +
           dir.filePath(QStringLiteral("profile"));
}

} // namespace

QString OfficeConverter::program() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

QString OfficeConverter::notInstalledMessage() {
    return QStringLiteral("Для файлов .doc и .rtf нужен LibreOffice, а он не установлен. "
                          "Установите пакет libreoffice-writer.");
}

bool OfficeConverter::readText(const QString& file, QString& text, QString& error) {
    if (!isAvailable()) {
        error = notInstalledMessage();
        return false;
    }
    QTemporaryDir dir;
    if (!runConversion({profileArgument(dir), QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                        QStringLiteral("--outdir"), dir.path(), file},
                       error))
        return false;
    QFile out(dir.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".txt")));
    if (!out.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("LibreOffice не создал текстовый файл для «%1».").arg(file);
        return false;
    }
    text = QString::fromUtf8(out.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return true;
}

bool OfficeConverter::writeText(const QString& file, const QString& text, QString& error) {
    if (!isAvailable()) {
        error = notInstalledMessage();
        return false;
    }
    QTemporaryDir dir;
    const QFileInfo target(file);
    const QString source = dir.filePath(target.completeBaseName() + QStringLiteral(".txt"));
    QFile in(source);
    if (!in.open(QIODevice::WriteOnly) || in.write(text.toUtf8()) < 0) {
        error = QStringLiteral("Не удалось записать временный файл.");
        return false;
    }
    in.close();
    const QString format =
        target.suffix() == QStringLiteral("doc") ? QStringLiteral("doc") : QStringLiteral("rtf");
    if (!runConversion({profileArgument(dir), QStringLiteral("--headless"),
                        QStringLiteral("--infilter=Text (encoded):UTF8"),
                        QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                        dir.path(), source},
                       error))
        return false;
    const QString produced = dir.filePath(target.completeBaseName() + QLatin1Char('.') + format);
    QFile::remove(file);
    if (!QFile::copy(produced, file)) {
        error = QStringLiteral("Не удалось записать файл «%1».").arg(file);
        return false;
    }
    return true;
}

bool OfficeConverter::openInWriter(const QString& text, QString& error) {
    if (!isAvailable()) {
        error = notInstalledMessage();
        return false;
    }
    const QString dir = QDir::tempPath() + QStringLiteral("/quorvel-writer");
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/text.txt");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
        error = QStringLiteral("Не удалось записать временный файл.");
        return false;
    }
    out.close();
    if (!QProcess::startDetached(
            program(),
            {QStringLiteral("--writer"), QStringLiteral("--infilter=Text (encoded):UTF8"), file})) {
        error = notInstalledMessage();
        return false;
    }
    return true;
}

} // namespace quorvel
