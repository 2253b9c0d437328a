/*
 * Builds the phrase generator window and runs the generation on the engine's random source,
 * appending the new phrases to the result field. generate reads the five lists and the surround,
 * prefix, suffix and capital options, then calls generatePhrases with a GenerationProgress that
 * runs the event loop during the work. Because events are processed mid-run, a second press of the
 * same button calls generate again, and that call only sets stopRequested_. The progress object
 * reads that flag by reference and tells the generator to stop. This window does not emit
 * engineBusy.
 */
#include "ui/services/phrasewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "services/phrases/phrasegenerator.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"

namespace quorvel {
namespace {

// The progress bar of the generation; lets the window breathe every few
// milliseconds, so that «Генерировать» can stop it.
class GenerationProgress : public PhraseProgress {
  public:
    GenerationProgress(QProgressBar* bar, const bool& stop) : bar_(bar), stop_(stop) {}
    void started(long long attempts) override {
        // The bar counts in ints; very long runs are shown scaled down.
        while ((attempts >> shift_) > INT32_MAX)
            ++shift_;
        // Example: 2^33 attempts is still above INT32_MAX at shifts 0, 1 and 2, so shift_ ends at
        // 3 and the bar runs from 0 to 2^30.
        bar_->setRange(0, static_cast<int>(attempts >> shift_));
        bar_->setValue(0);
        bar_->show();
        sincePump_.start();
    }
    bool reached(long long attempt) override {
        // The bar and the event loop are touched at most once every 30 ms, so a long run does not
        // repaint on every attempt.
        if (sincePump_.elapsed() >= kPumpIntervalMs) {
            bar_->setValue(static_cast<int>(attempt >> shift_));
            // A click handled here can call generate again, and that call only sets the flag that
            // is read below.
            QCoreApplication::processEvents();
            sincePump_.restart();
        }
        // stop_ refers to the window's stopRequested_, so a change made during processEvents is
        // seen at once. Returning false tells the generator to stop.
        return !stop_;
    }
    void finished() override { bar_->hide(); }

  private:
    static constexpr int kPumpIntervalMs = 30;
    QProgressBar* bar_;
    // This is a reference, so the flag must outlive this object. It does, since the object is a
    // local of generate.
    const bool& stop_;
    // The number of bits that attempt counts are shifted right before they reach the bar. It is
    // set once, in started.
    int shift_ = 0;
    QElapsedTimer sincePump_;
};

} // namespace

PhraseWindow::PhraseWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Генератор фраз, анкоров")) {
    setObjectName(QStringLiteral("phraseWindow"));
    auto* layout = new QVBoxLayout(this);

    auto* arrays = new QGroupBox(QStringLiteral("Массивы"), this);
    auto* arrayLayout = new QGridLayout(arrays);
    const QString names = QStringLiteral("ABCDE");
    // The five lists are the columns A to E, and lists_[i] is column i.
    for (int i = 0; i < 5; ++i) {
        arrayLayout->addWidget(new QLabel(names.at(i), arrays), 0, i);
        auto* list = new QPlainTextEdit(arrays);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        arrayLayout->addWidget(list, 1, i);
        lists_[static_cast<size_t>(i)] = list;
    }
    layout->addWidget(arrays, 1);

    auto* surroundRow = new QHBoxLayout;
    surround_ = new QCheckBox(QStringLiteral("Окружить"), this);
    surroundRow->addWidget(surround_);
    surroundList_ = new QComboBox(this);
    // Combo index 0 to 4 matches lists A to E and goes into the options as surroundList.
    for (int i = 0; i < 5; ++i)
        surroundList_->addItem(QStringLiteral("Слова из массива ") + names.at(i));
    surroundRow->addWidget(surroundList_);
    surroundRow->addWidget(new QLabel(QStringLiteral("символами"), this));
    open_ = new QLineEdit(QStringLiteral("#a#"), this);
    surroundRow->addWidget(open_);
    surroundRow->addWidget(new QLabel(QStringLiteral("и"), this));
    close_ = new QLineEdit(QStringLiteral("#/a#"), this);
    surroundRow->addWidget(close_);
    surroundRow->addStretch(1);
    layout->addLayout(surroundRow);

    auto* endsRow = new QHBoxLayout;
    endsRow->addWidget(new QLabel(QStringLiteral("Добавить в начале:"), this));
    prefix_ = new QLineEdit(this);
    endsRow->addWidget(prefix_);
    endsRow->addWidget(new QLabel(QStringLiteral("Добавить в конце:"), this));
    suffix_ = new QLineEdit(QStringLiteral("."), this);
    endsRow->addWidget(suffix_);
    capitalize_ = new QCheckBox(QStringLiteral("Сделать первую букву заглавной"), this);
    capitalize_->setChecked(true);
    endsRow->addWidget(capitalize_);
    endsRow->addStretch(1);
    layout->addLayout(endsRow);

    auto* resultHead = new QHBoxLayout;
    resultHead->addWidget(new QLabel(QStringLiteral("Результат"), this));
    resultHead->addStretch(1);
    auto* clear = new QPushButton(QStringLiteral("clear"), this);
    clear->setToolTip(QStringLiteral("Очистить окно"));
    resultHead->addWidget(clear);
    generate_ = new QPushButton(QStringLiteral("Генерировать"), this);
    resultHead->addWidget(generate_);
    layout->addLayout(resultHead);
    result_ = new QPlainTextEdit(this);
    result_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(result_, 1);

    progress_ = new QProgressBar(this);
    progress_->hide();
    layout->addWidget(progress_);

    connect(generate_, &QPushButton::clicked, this, &PhraseWindow::generate);
    connect(clear, &QPushButton::clicked, this, &PhraseWindow::clearResult);

    resize(772, 600);
}

void PhraseWindow::loadSettings() {
    position_.load(host_.settings());
    placeAt(position_);
}

void PhraseWindow::saveSettings() {
    notePosition(position_);
    position_.save(host_.settings());
}

void PhraseWindow::generate() {
    // While a run is active, this is reached through GenerationProgress's event processing, and
    // the press only asks the running call to stop.
    if (working_) {
        stopRequested_ = true;
        return;
    }
    PhraseLists lists;
    for (size_t i = 0; i < lists_.size(); ++i)
        lists[i] = toCp1251(linesOf(lists_[i]));
    PhraseOptions options;
    options.surround = surround_->isChecked();
    options.surroundList = surroundList_->currentIndex();
    options.open = toCp1251(open_->text());
    options.close = toCp1251(close_->text());
    options.prefix = toCp1251(prefix_->text());
    options.suffix = toCp1251(suffix_->text());
    options.capitalize = capitalize_->isChecked();

    working_ = true;
    // Reset before each run, so a stop press from an earlier run does not end the new one at once.
    stopRequested_ = false;
    generate_->setText(QStringLiteral("Остановить"));
    GenerationProgress progress(progress_, stopRequested_);
    const std::vector<std::string> added = generatePhrases(
        host_.engine().random(), lists, options, toCp1251(result_->toPlainText()), &progress);
    generate_->setText(QStringLiteral("Генерировать"));
    working_ = false;

    // If nothing was added, the field is left as it is.
    if (added.empty())
        return;
    // One edit for all new lines, each on a line of its own.
    QString lines = fromCp1251(added).join(QLatin1Char('\n'));
    const QString current = result_->toPlainText();
    // Example: a field holding "a\nb" with new phrases c and d gets "\nc\nd", so c starts a new
    // line. An empty field, or one ending in a line break, gets "c\nd".
    if (!current.isEmpty() && !current.endsWith(QLatin1Char('\n')))
        lines.prepend(QLatin1Char('\n'));
    // Inserting at the end through one cursor is a single edit, so one undo removes the whole
    // batch and the rest of the field is not rewritten.
    QTextCursor end(result_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(lines);
}

void PhraseWindow::clearResult() {
    result_->clear();
}

} // namespace quorvel
