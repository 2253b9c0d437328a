/*
 * Runs the apertium command-line program as a child process to translate one piece of text at a
 * time, and probes which installed language pairs actually work. The list's two-letter codes are
 * mapped to three-letter codes to name a mode such as "rus-eng", and the mode must exist as a
 * .mode file in the modes folder. A piece ends in pieceDone or pieceFailed; the single-shot timer
 * and cancel() both lead to fail(). The probe sends a sample sentence through each mode in turn
 * and reports the modes that succeeded.
 */
#include "services/translation/apertiumtranslator.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include "services/translation/translatorchoice.h"

namespace quorvel {
namespace apertium {
namespace {

const QHash<QString, QString>& codeTable() {
    // Keys are the list's codes and values are Apertium's; listCodesOf reads the same table
    // backwards.
    static const QHash<QString, QString> table = {
        {"ru", "rus"}, {"uk", "ukr"}, {"be", "bel"}, {"en", "eng"}, {"bg", "bul"}, {"es", "spa"},
        {"it", "ita"}, {"ca", "cat"}, {"fr", "fra"}, {"pt", "por"}, {"de", "deu"}, {"pl", "pol"},
        {"nl", "nld"}, {"cy", "cym"}, {"eu", "eus"}, {"gl", "glg"}, {"mk", "mkd"}, {"sr", "srp"},
        {"hr", "hrv"}, {"sk", "slk"}, {"sl", "slv"}, {"cs", "ces"}, {"sv", "swe"}, {"da", "dan"},
        {"no", "nob"}, {"is", "isl"}, {"ro", "ron"}, {"af", "afr"}, {"mt", "mlt"}, {"ga", "gle"},
        {"id", "ind"}, {"ms", "msa"}, {"az", "aze"}, {"ar", "ara"}, {"el", "ell"}, {"tr", "tur"},
        {"fi", "fin"}, {"et", "est"}, {"lv", "lav"}, {"lt", "lit"}, {"hu", "hun"}, {"sq", "sqi"},
        {"hy", "hye"}, {"ka", "kat"}, {"ht", "hat"},
    };
    return table;
}

} // namespace

QString codeOf(const QString& listCode) {
    // An unknown code gives an empty string, so the resulting mode fails the installed check.
    return codeTable().value(listCode);
}

QPair<QString, QString> listCodesOf(const QString& mode) {
    // Modes have the form "from-to"; anything that does not split into exactly two parts gives an
    // empty pair.
    const QStringList sides = mode.split(QLatin1Char('-'));
    if (sides.size() != 2)
        return {};
    // key() looks up by value, so "rus-eng" maps back to "ru" and "en"; a code missing from the
    // table gives an empty string.
    const QString from = codeTable().key(sides[0]);
    const QString to = codeTable().key(sides[1]);
    if (from.isEmpty() || to.isEmpty())
        return {};
    return {from, to};
}

QStringList installedModes(const QString& modesFolder) {
    QStringList modes;
    // Only plain files matching *.mode are read, sorted by name.
    const QStringList files =
        QDir(modesFolder).entryList({QStringLiteral("*.mode")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // completeBaseName drops only the last suffix; names with more or fewer than one dash are
        // skipped, so only pair modes remain.
        const QString mode = QFileInfo(file).completeBaseName();
        if (mode.count(QLatin1Char('-')) == 1)
            modes << mode;
    }
    return modes;
}

QString sampleFor(const QString& mode) {
    static const QHash<QString, QString> samples = {
        {"rus", QStringLiteral("Это дом.")},
        {"bel", QStringLiteral("Гэта дом.")},
        {"ukr", QStringLiteral("Це дім.")},
        {"eng", QStringLiteral("This is a house.")},
    };
    // The sample is chosen by the source side of the mode; sources without a sample get the
    // default value.
    return samples.value(mode.section(QLatin1Char('-'), 0, 0), QStringLiteral("1"));
}

} // namespace apertium

ApertiumTranslator::ApertiumTranslator(int timeoutMs, QObject* parent)
    : TranslationService(parent), timeoutMs_(timeoutMs), program_(QStringLiteral("apertium")),
      modesFolder_(QString::fromLatin1(apertium::kDefaultModesFolder)) {
    // Single-shot, so a timeout fires once per piece; the timer is started again for each piece.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The limit is shown in seconds: 30000 ms gives 30.
        fail(QStringLiteral("Apertium не закончил перевод за %1 с.").arg(timeoutMs_ / 1000.0));
    });
}

QString ApertiumTranslator::name() const {
    return translatorCaption(TranslatorKind::Apertium);
}

void ApertiumTranslator::translatePiece(const QString& piece, const QString& from,
                                        const QString& to) {
    // "auto" is refused before any process is made. The failure is queued, so the caller receives
    // the signal after translatePiece returns, as it would from a running process.
    if (from == QLatin1String("auto")) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                fail(QStringLiteral("Apertium не умеет определять язык: выберите язык "
                                    "исходного текста."));
            },
            Qt::QueuedConnection);
        return;
    }
    const QString mode = apertium::codeOf(from) + QLatin1Char('-') + apertium::codeOf(to);
    // The folder is read on every call, so pairs installed later are found without a restart.
    if (!apertium::installedModes(modesFolder_).contains(mode)) {
        QMetaObject::invokeMethod(
            this,
            [this, from, to] {
                fail(QStringLiteral("В Apertium нет пары %1 → %2 (установите её пакет "
                                    "apertium-…).")
                         .arg(from, to));
            },
            Qt::QueuedConnection);
        return;
    }

    // Parented to the translator, so it is destroyed with it even if no signal ever arrives.
    auto* process = new QProcess(this);
    // process_ marks the current process; both handlers ignore signals from any other one.
    process_ = process;
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        // Only a failure to start is handled here; a crash or an error exit reaches the finished
        // handler.
        if (e == QProcess::FailedToStart && process == process_)
            fail(QStringLiteral("Не удалось запустить %1: установите пакет apertium.")
                     .arg(program_));
    });
    connect(process, &QProcess::finished, this,
            [this, process, mode, piece](int exitCode, QProcess::ExitStatus status) {
                if (process != process_)
                    return;
                // The output is decoded as UTF-8, matching the UTF-8 input written below.
                const QString output = QString::fromUtf8(process->readAllStandardOutput());
                if (status != QProcess::NormalExit || exitCode != 0) {
                    const QString why =
                        QString::fromUtf8(process->readAllStandardError()).trimmed();
                    fail(QStringLiteral("Apertium завершился с ошибкой (пара %1)%2")
                             .arg(mode, why.isEmpty() ? QStringLiteral(".")
                                                      : QStringLiteral(": ") + why));
                    return;
                }
                // Empty output is a failure only when the input had text; an all-blank piece may
                // come back empty.
                if (output.trimmed().isEmpty() && !piece.trimmed().isEmpty()) {
                    fail(QStringLiteral("Apertium ничего не перевёл: пара %1 вернула пустой "
                                        "текст.")
                             .arg(mode));
                    return;
                }
                // The timer stops and process_ is cleared before pieceDone, so a cancel() made
                // from a connected slot finds no process.
                timer_.stop();
                process_ = nullptr;
                process->deleteLater();
                emit pieceDone(output);
            });
    // -u: unknown words as they are, without Apertium's "*" marks.
    process->start(program_, {QStringLiteral("-u"), mode});
    // The input is written right after start, and closing the write channel marks its end so
    // apertium can finish.
    process->write(piece.toUtf8());
    process->closeWriteChannel();
    // The timer starts after the input is handed over and covers both startup and translation.
    timer_.start(timeoutMs_);
}

void ApertiumTranslator::cancel() {
    // Does nothing when no process runs, which includes the queued failures for "auto" and for
    // missing pairs.
    if (process_)
        fail(QStringLiteral("Перевод остановлен."));
}

void ApertiumTranslator::fail(const QString& message) {
    timer_.stop();
    // Clearing process_ first makes the handlers' checks ignore any signal still arriving from
    // this process.
    if (QProcess* process = process_) {
        process_ = nullptr;
        // Disconnecting keeps the finished handler from running for the killed process.
        process->disconnect(this);
        process->kill();
        // Waits up to one second for the kill before the process is scheduled for deletion.
        process->waitForFinished(1000);
        process->deleteLater();
    }
    emit pieceFailed(message);
}

ApertiumProbe::ApertiumProbe(QObject* parent) : QObject(parent) {}

void ApertiumProbe::start() {
    // Both lists are cleared, so a second start() probes every mode again.
    pending_.clear();
    working_.clear();
    // Only modes whose two sides both map back to list codes are probed.
    for (const QString& mode : apertium::installedModes(modesFolder_))
        if (!apertium::listCodesOf(mode).first.isEmpty())
            pending_ << mode;
    // The translator and its connections are made once and reused, so repeated starts add no
    // duplicate connections.
    if (!translator_) {
        translator_ = new ApertiumTranslator(30000, this);
        connect(translator_, &TranslationService::pieceDone, this, [this] {
            // Pieces are sent one at a time, so each outcome belongs to the mode at the head of
            // pending_: success moves it to working_, and failure drops it.
            working_ << pending_.takeFirst();
            tryNext();
        });
        connect(translator_, &TranslationService::pieceFailed, this, [this] {
            pending_.removeFirst();
            tryNext();
        });
    }
    translator_->setProgram(program_);
    translator_->setModesFolder(modesFolder_);
    tryNext();
}

void ApertiumProbe::tryNext() {
    if (pending_.isEmpty()) {
        // When the queue is empty, found reports the working modes; with nothing to probe it is
        // emitted at once from start().
        emit found(working_);
        return;
    }
    const auto [from, to] = apertium::listCodesOf(pending_.first());
    // The mode is turned back into list codes because translatePiece takes those and maps them
    // forward again.
    translator_->translatePiece(apertium::sampleFor(pending_.first()), from, to);
}

} // namespace quorvel
