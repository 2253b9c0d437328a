#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "services/translation/translationservice.h"

class QProcess;

namespace quorvel {

// Apertium, the offline translator from the Debian packages: each piece
// goes through `apertium -u MODE` (a process started with an argument
// list, no shell), MODE being the pair of Apertium's three-letter codes
// ("rus-bel"). A pair that is not installed, a process that fails or takes
// longer than the time-out, and an empty translation of a non-empty piece
// all fail.
class ApertiumTranslator : public TranslationService {
    Q_OBJECT
  public:
    explicit ApertiumTranslator(int timeoutMs, QObject* parent = nullptr);

    // The program to run and the folder of its ".mode" files (defaults:
    // "apertium" on the PATH and its Debian folder).
    void setProgram(const QString& program) { program_ = program; }
    void setModesFolder(const QString& folder) { modesFolder_ = folder; }

    QString name() const override;
    void translatePiece(const QString& piece, const QString& from, const QString& to) override;
    void cancel() override;

  private:
    void fail(const QString& message);

    int timeoutMs_;
    QString program_;
    QString modesFolder_;
    QPointer<QProcess> process_;
    QTimer timer_;
};

// Apertium's names for the languages of the lists, and the pairs on this
// machine.
namespace apertium {

inline constexpr const char* kDefaultModesFolder = "/usr/share/apertium/modes";

// "ru" → "rus"; empty when Apertium has no name for the code.
QString codeOf(const QString& listCode);
// "rus-bel" → {"ru", "be"}; empty when a side is not in the lists.
QPair<QString, QString> listCodesOf(const QString& mode);
// The translation modes installed in a modes folder ("bel-rus",
// "rus-bel", ...), sorted; helper modes (tagger, morphology) are left out.
QStringList installedModes(const QString& modesFolder);
// A short sentence in the source language of a mode, to try it with.
QString sampleFor(const QString& mode);

} // namespace apertium

// Finds the Apertium pairs that work here: every installed mode that is
// offered by the lists is tried on a short sentence, and those that give a
// non-empty translation are reported, sorted.
class ApertiumProbe : public QObject {
    Q_OBJECT
  public:
    explicit ApertiumProbe(QObject* parent = nullptr);

    void setProgram(const QString& program) { program_ = program; }
    void setModesFolder(const QString& folder) { modesFolder_ = folder; }
    // Starts the trials; found() comes once all have ended.
    void start();

  signals:
    void found(const QStringList& workingModes);

  private:
    void tryNext();

    QString program_ = QStringLiteral("apertium");
    QString modesFolder_ = QString::fromLatin1(apertium::kDefaultModesFolder);
    QStringList pending_;
    QStringList working_;
    ApertiumTranslator* translator_ = nullptr;
};

} // namespace quorvel
