/*
 * Translates the batch list one file at a time. start() resets the run and defers next() to the
 * event loop. next() skips done or missing lines, then reads and decodes the next file and hands
 * its text to the TextTranslation. That object's finished signal reaches translated(), which
 * writes the output and calls next() again; its failed signal ends the run with the file named.
 * index_, lines_ and the saved coding flags link these steps, so only one file is in flight at a
 * time.
 */
#include "services/translation/batchtranslation.h"

#include <QTimer>
#include <filesystem>

#include "engine/util/fileio.h"
#include "services/translation/texttranslation.h"
#include "services/translation/translatedfile.h"

namespace quorvel {
namespace {

// QString::toStdString gives UTF-8, which matches list lines that name files in UTF-8.
std::string pathOf(const QString& line) {
    return line.toStdString();
}

QString ioErrorMessage(const IoError& e) {
    return QStringLiteral("Ошибка работы с файлом %1: %2")
        .arg(QString::fromStdString(e.path), QString::fromStdString(e.reason));
}

} // namespace

BatchTranslation::BatchTranslation(TranslationService& service, QObject* parent)
    : QObject(parent), translation_(new TextTranslation(service, this)) {
    connect(translation_, &TextTranslation::finished, this, &BatchTranslation::translated);
    connect(translation_, &TextTranslation::failed, this, [this](const QString& message) {
        // index_ still points at the file being translated here, because next() moves it on only
        // after translated() has run.
        end(QStringLiteral("Файл %1 не переведён: %2").arg(lines_.value(index_), message));
    });
}

void BatchTranslation::start(const QStringList& lines, const BatchTranslationOptions& options) {
    if (running_)
        return;
    running_ = true;
    lines_ = lines;
    options_ = options;
    index_ = -1;
    // Always from the event loop, so that a list with nothing to do ends the
    // same way as any other.
    QTimer::singleShot(0, this, &BatchTranslation::next);
}

void BatchTranslation::cancel() {
    translation_->cancel();
}

void BatchTranslation::next() {
    // Lines already marked done, or naming no existing file, are passed over silently; after the
    // last line, end({}) reports success.
    while (++index_ < lines_.size()) {
        const QString& line = lines_[index_];
        if (line.contains(doneMark()) || !fileExists(pathOf(line)))
            continue;
        std::string bytes;
        if (IoError e = readFile(pathOf(line), bytes); e.failed()) {
            end(ioErrorMessage(e));
            return;
        }
        TextFileCoding coding;
        const QString text = decodeTextFile(bytes, coding);
        // The coding is kept so that translated() writes the file back in the code page it was
        // read in.
        utf8_ = coding.utf8;
        byteOrderMark_ = coding.byteOrderMark;
        translation_->start(text, options_.from, options_.to);
        return;
    }
    end({});
}

void BatchTranslation::translated(const QString& translation) {
    const std::string input = pathOf(lines_[index_]);
    std::string output;
    switch (options_.output) {
    case OutputChoice::ReplaceFiles:
        output = input;
        break;
    case OutputChoice::SameFolder:
    case OutputChoice::ToFolder: {
        // Only «В папку» creates the output folder, and a failure there ends the run with the
        // folder and the system's message.
        if (options_.output == OutputChoice::ToFolder) {
            std::error_code ec;
            std::filesystem::create_directories(options_.outputFolder, ec);
            if (ec) {
                end(ioErrorMessage({options_.outputFolder, ec.message()}));
                return;
            }
        }
        output = chooseOutputPaths(input, options_.output, options_.outputFolder).finalPath;
        break;
    }
    }
    std::error_code ignored;
    // The input's permissions are read before writing so that, when the input itself is the
    // output, they can be put back on the new file; errors while reading or restoring them are
    // ignored.
    const bool replacing = output == input;
    const auto rights = std::filesystem::status(input, ignored).permissions();
    const TextFileCoding coding{utf8_, byteOrderMark_};
    if (IoError e = writeFileAtomically(output, encodeTranslation(translation, coding));
        e.failed()) {
        end(ioErrorMessage(e));
        return;
    }
    if (replacing)
        std::filesystem::permissions(output, rights, ignored);
    // The line is marked done and reported before the next file starts; next() is called directly,
    // not through the event loop.
    lines_[index_] += doneMark();
    emit lineChanged(index_, lines_[index_]);
    next();
}

void BatchTranslation::end(const QString& error) {
    running_ = false;
    emit finished(error);
}

} // namespace quorvel
