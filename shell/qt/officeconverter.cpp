#include "shell/qt/officeconverter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <csignal>
#include <unistd.h>

#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"

namespace quorvel {
namespace {

constexpr int kConversionTimeoutMs = 120000;
constexpr int kWaitStepMs = 100;

// LibreOffice's starter hands the work to a child process, so the whole
// process group goes, not the starter alone.
void stopConversion(QProcess& process) {
    if (const qint64 pid = process.processId(); pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process.kill();
    process.waitForFinished();
}

// Waits for LibreOffice in short steps, so that the caller can keep its
// window alive and stop a conversion that takes too long for the user.
bool waitForConversion(QProcess& process, const OfficeConverter::KeepWaiting& keepWaiting,
                       QString& error) {
    for (int waited = 0; !process.waitForFinished(kWaitStepMs); waited += kWaitStepMs) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (waited >= kConversionTimeoutMs) {
            error = QStringLiteral("LibreOffice не ответил за отведённое время.");
        } else if (keepWaiting && !keepWaiting()) {
            error = OfficeConverter::cancelledMessage();
        } else {
            continue;
        }
        stopConversion(process);
        return false;
    }
    return true;
}

bool runConversion(const QStringList& arguments, const OfficeConverter::KeepWaiting& keepWaiting,
                   QString& error) {
    QProcess process;
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(OfficeConverter::program(), arguments);
    if (!process.waitForStarted()) {
        error = OfficeConverter::notInstalledMessage();
        return false;
    }
    if (!waitForConversion(process, keepWaiting, error))
        return false;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("LibreOffice не смог преобразовать документ: %1")
                    .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

// A private LibreOffice profile, so that a conversion neither waits for nor
// disturbs a Writer the user has open. It is given as a URL: a blank or a
// "#" in the temporary folder's path must be percent-encoded.
QString profileArgument(const QTemporaryDir& dir) {
    return QStringLiteral("-env:UserInstallation=") +
           QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile")))
               .toString(QUrl::FullyEncoded);
}

// LibreOffice exits with 0 even when it could not load the source; then
// the file it should have made is missing. A document is taken only when
// it is there and whole: it starts and ends as its format does.
bool completeDocument(const QByteArray& bytes, const QString& format) {
    if (format == QStringLiteral("doc")) // a compound file: whole sectors
        return bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") && bytes.size() % 512 == 0;
    return bytes.startsWith("{\\rtf") && bytes.trimmed().endsWith('}');
}

QString writeFailedMessage(const QString& file, const IoError& e) {
    return QStringLiteral("Не удалось записать файл «%1»: %2")
        .arg(file, QString::fromStdString(e.reason));
}

QString conversionFailedMessage(const QString& file) {
    return QStringLiteral("LibreOffice не смог преобразовать «%1».").arg(file);
}

// Text files of «открыть в Writer» are named so; the ones of earlier runs
// that Writer has long read are removed.
constexpr QLatin1String kWriterFilePrefix("quorvel-writer-");

void removeOldWriterFiles() {
    const QDir temp(QDir::tempPath());
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& info :
         temp.entryInfoList({QString(kWriterFilePrefix) + QStringLiteral("*.txt")}, QDir::Files)) {
        if (!info.isSymLink() && info.ownerId() == ::geteuid() && info.lastModified() < dayAgo)
            QFile::remove(info.filePath());
    }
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

QString OfficeConverter::cancelledMessage() {
    return QStringLiteral("Преобразование документа отменено.");
}

bool OfficeConverter::readText(const QString& file, QString& text, QString& error,
                               const KeepWaiting& keepWaiting) {
    if (!isAvailable()) {
        error = notInstalledMessage();
        return false;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = QStringLiteral("Не удалось создать временную папку.");
        return false;
    }
    if (!runConversion({profileArgument(dir), QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                        QStringLiteral("--outdir"), dir.path(), file},
                       keepWaiting, error))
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

bool OfficeConverter::writeText(const QString& file, const QString& text, QString& error,
                                const KeepWaiting& keepWaiting) {
    if (!isAvailable()) {
        error = notInstalledMessage();
        return false;
    }
    // A document that cannot be replaced is refused before the long
    // conversion, not after it.
    if (IoError e = checkReplaceable(toPath(file)); e.failed()) {
        error = writeFailedMessage(file, e);
        return false;
    }
    // The folder is the owner's only; the user's text waits there.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = QStringLiteral("Не удалось создать временную папку.");
        return false;
    }
    const QFileInfo target(file);
    const QString source = dir.filePath(target.completeBaseName() + QStringLiteral(".txt"));
    QFile in(source);
    const QByteArray utf8 = text.toUtf8();
    if (!in.open(QIODevice::WriteOnly) || in.write(utf8) != utf8.size() || !in.flush()) {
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
                       keepWaiting, error))
        return false;
    QFile produced(dir.filePath(target.completeBaseName() + QLatin1Char('.') + format));
    QByteArray document;
    if (produced.open(QIODevice::ReadOnly))
        document = produced.readAll();
    if (!completeDocument(document, format)) {
        error = conversionFailedMessage(file);
        return false;
    }
    // The user's document is replaced in one step, only by a whole new one.
    if (IoError e = writeFileAtomically(toPath(file),
                                        std::string_view(document.constData(), document.size()));
        e.failed()) {
        error = writeFailedMessage(file, e);
        return false;
    }
    return true;
}

QString OfficeConverter::saveTextForWriter(const QString& text, QString& error) {
    removeOldWriterFiles();
    // Writer reads the file after openInWriter returns, so it stays until a
    // later call removes it.
    QTemporaryFile out(QDir::tempPath() + QLatin1Char('/') + QString(kWriterFilePrefix) +
                       QStringLiteral("XXXXXX.txt"));
    out.setAutoRemove(false);
    const QByteArray utf8 = text.toUtf8();
    if (!out.open() || out.write(utf8) != utf8.size() || !out.flush()) {
        out.remove();
        error = QStringLiteral("Не удалось записать временный файл.");
        return {};
    }
    return out.fileName();
}

bool OfficeConverter::openInWriter(const QString& text, QString& error) {
    if (!isAvailable()) {
        error = notInstalledMessage();
        return false;
    }
    const QString file = saveTextForWriter(text, error);
    if (file.isEmpty())
        return false;
    if (!QProcess::startDetached(
            program(),
            {QStringLiteral("--writer"), QStringLiteral("--infilter=Text (encoded):UTF8"), file})) {
        QFile::remove(file);
        error = notInstalledMessage();
        return false;
    }
    return true;
}

} // namespace quorvel
