/*
 * Builds the text optimizer window and runs the optimization on the shared engine, with a progress
 * bar that is visible only during a run. optimize collects the keyword lines, tag switches and
 * paragraph switch into an OptimizeRequest. It then emits engineBusy and syncs the host's engine
 * options before converting the text. The text field is rewritten only when the call returns no
 * message and the text has changed. fill and addKeyword are what the density window calls, and the
 * text buttons exchange text with the main window's upper text.
 */
#include "ui/services/optimizerwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "services/optimizer/optimizer.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/usermessages.h"

namespace quorvel {
namespace {

// Drives the window's progress bar, one step per keyword line.
class ProgressBarSteps : public OptimizerProgress {
  public:
    explicit ProgressBarSteps(QProgressBar* bar) : bar_(bar) {}
    void started(int maximum) override {
        // A negative maximum becomes the empty range 0 to 0 instead of an inverted one.
        bar_->setRange(0, qMax(0, maximum));
        bar_->setValue(0);
        bar_->show();
    }
    // lineIndex is shown as it is, so the bar is full when it reaches the maximum given to
    // started.
    void reached(int lineIndex) override { bar_->setValue(lineIndex); }
    // Hiding the bar on finish keeps it out of sight between runs.
    void finished() override { bar_->hide(); }

  private:
    QProgressBar* bar_;
};

} // namespace

OptimizerWindow::OptimizerWindow(FeatureHost& host)
    : ServiceWindow(host, QStringLiteral("Оптимизатор текста")) {
    setObjectName(QStringLiteral("optimizerWindow"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QHBoxLayout;

    auto* keywordSide = new QVBoxLayout;
    keywordSide->addWidget(new QLabel(QStringLiteral("Слова, фразы с новой строчки"), this));
    keywords_ = new QPlainTextEdit(this);
    // With wrapping off, each visible line is exactly one keyword as linesOf reads it.
    keywords_->setLineWrapMode(QPlainTextEdit::NoWrap);
    keywordSide->addWidget(keywords_, 1);
    auto* clear = new QPushButton(QStringLiteral("Очистить"), this);
    keywordSide->addWidget(clear);
    auto* tags = new QGroupBox(QStringLiteral("Теги для расстановки"), this);
    auto* tagLayout = new QVBoxLayout(tags);
    tagB_ = new QCheckBox(QStringLiteral("Использовать <b>"), tags);
    tagI_ = new QCheckBox(QStringLiteral("Использовать <i>"), tags);
    tagU_ = new QCheckBox(QStringLiteral("Использовать <u>"), tags);
    tagLayout->addWidget(tagB_);
    tagLayout->addWidget(tagI_);
    tagLayout->addWidget(tagU_);
    keywordSide->addWidget(tags);
    paragraphs_ = new QCheckBox(QStringLiteral("Сделать абзацы"), this);
    keywordSide->addWidget(paragraphs_);
    optimize_ = new QPushButton(QStringLiteral("Оптимизировать"), this);
    keywordSide->addWidget(optimize_);
    fields->addLayout(keywordSide, 1);

    auto* textSide = new QVBoxLayout;
    textSide->addWidget(new QLabel(QStringLiteral("Текст для оптимизации"), this));
    text_ = new QPlainTextEdit(this);
    textSide->addWidget(text_, 1);
    auto* textButtons = new QHBoxLayout;
    auto* take = new QPushButton(QStringLiteral("Текст из главного окна"), this);
    auto* give = new QPushButton(QStringLiteral("Скопировать в главное"), this);
    textButtons->addWidget(take);
    textButtons->addWidget(give);
    textButtons->addStretch(1);
    textSide->addLayout(textButtons);
    // The text side gets three parts of the width for each part given to the keyword side.
    fields->addLayout(textSide, 3);
    layout->addLayout(fields, 1);

    progress_ = new QProgressBar(this);
    // Stays hidden until ProgressBarSteps::started shows it.
    progress_->hide();
    layout->addWidget(progress_);

    connect(optimize_, &QPushButton::clicked, this, &OptimizerWindow::optimize);
    connect(clear, &QPushButton::clicked, this, &OptimizerWindow::clearKeywords);
    connect(take, &QPushButton::clicked, this, &OptimizerWindow::takeMainText);
    connect(give, &QPushButton::clicked, this, &OptimizerWindow::giveMainText);

    resize(800, 600);
    takeMainText();
}

void OptimizerWindow::loadSettings() {
    position_.load(host_.settings());
    placeAt(position_);
}

void OptimizerWindow::saveSettings() {
    notePosition(position_);
    position_.save(host_.settings());
}

void OptimizerWindow::setEngineFree(bool free) {
    optimize_->setEnabled(free);
}

void OptimizerWindow::optimize() {
    // Same guard as the density window: no run while this one is working or while the engine is
    // held elsewhere.
    if (working_ || !host_.engineIdle())
        return;
    OptimizeRequest request;
    // Each line of the keyword field is one keyword, and a final line break adds no empty one.
    request.keywords = toCp1251(linesOf(keywords_));
    // The order is b, i, u, matching the three check boxes.
    request.tags = {tagB_->isChecked(), tagI_->isChecked(), tagU_->isChecked()};
    request.paragraphs = paragraphs_->isChecked();

    working_ = true;
    optimize_->setEnabled(false);
    emit engineBusy(true);
    // The tag-ignore options of the main window decide which mark-up the
    // tokenizer keeps apart.
    host_.syncEngineOptions();
    // text is passed to the optimizer, and whatever the call leaves in it is read back below as
    // the result.
    std::string text = toEngineText(text_->toPlainText());
    // This object exists only for this call, so the bar it drives is shown and hidden within the
    // call.
    ProgressBarSteps steps(progress_);
    // The namespace qualifier selects the free function, which the member optimize would otherwise
    // hide.
    const std::string message = quorvel::optimize(host_.engine(), text, request, &steps);
    // The button and the engine are freed before any warning is shown, so a warning dialog does
    // not keep the engine claimed.
    optimize_->setEnabled(true);
    working_ = false;
    emit engineBusy(false);

    // A non-empty message means the run failed. It is shown as a warning and the text field keeps
    // its old content.
    if (!message.empty()) {
        host_.messages().warning(this, fromCp1251(message));
        return;
    }
    const QString result = fromEngineText(text);
    // setPlainText resets the field's undo history and cursor, so it is skipped when nothing
    // changed.
    if (result != text_->toPlainText())
        text_->setPlainText(result);
}

void OptimizerWindow::clearKeywords() {
    keywords_->clear();
}

void OptimizerWindow::takeMainText() {
    takeUpperText(text_);
}

void OptimizerWindow::giveMainText() {
    giveUpperText(text_->toPlainText());
}

void OptimizerWindow::fill(const QStringList& keywords, const QString& text) {
    // Replaces the whole list with one keyword per line, then brings the window to the front.
    keywords_->setPlainText(keywords.join(QLatin1Char('\n')));
    text_->setPlainText(text);
    reveal();
}

void OptimizerWindow::addKeyword(const QString& keyword) {
    // appendPlainText starts a new paragraph, so the keyword goes on a line of its own.
    keywords_->appendPlainText(keyword);
}

} // namespace quorvel
