#pragma once

#include <QObject>
#include <QStringList>

#include "services/batch/outputnaming.h"

namespace quorvel {

class TextTranslation;
class TranslationService;

// What «Перевести» of the batch window reads from it.
struct BatchTranslationOptions {
    OutputChoice output = OutputChoice::ToFolder;
    std::string outputFolder; // «Куда:», used with «В папку»
    QString from, to;         // language codes
};

// «Перевести» over the batch list: each line that names an existing file
// and does not yet say " переведено" is translated as one text, and the
// translation is written to its output in one atomic step — «В папку»
// NAME.EXT in the folder (NAME_N.EXT when taken), «Добавить в ту же папку»
// NAME_N.EXT beside the input, «Заменять файлы» the input itself, keeping
// its access rights. Then " переведено" is appended to the line. The first
// failure ends the run: that file's output is not written (an input to be
// replaced stays as it was) and the files before stay done.
class BatchTranslation : public QObject {
    Q_OBJECT
  public:
    explicit BatchTranslation(TranslationService& service, QObject* parent = nullptr);

    // The list lines are file paths (UTF-8 file names) or lines marked
    // done. Ignored while a run is going.
    void start(const QStringList& lines, const BatchTranslationOptions& options);
    bool running() const { return running_; }
    // Stops the run inside the current file, which is left as it was;
    // finished() reports it.
    void cancel();

    static QString doneMark() { return QStringLiteral(" переведено"); }

  signals:
    // A list line got its " переведено".
    void lineChanged(int index, const QString& line);
    // The run ended; error is empty when every file was done.
    void finished(const QString& error);

  private:
    void next();
    void translated(const QString& translation);
    void end(const QString& error);

    TextTranslation* translation_;
    QStringList lines_;
    BatchTranslationOptions options_;
    int index_ = -1;
    bool utf8_ = false, byteOrderMark_ = false;
    bool running_ = false;
};

} // namespace quorvel
