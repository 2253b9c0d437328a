/*
 * Builds the bulk-operation panel of the bases tab and runs three jobs on the engine's editable
 * base: removing repeats, merging in another base file, and converting a separated file then
 * merging it. Each job runs inside an InputPause scope and calls host_.baseChanged() before that
 * scope closes, so views refresh while input is still blocked. Results are reported only after
 * input returns: I/O failures go to showIoError, and other outcomes go to information boxes or a
 * notice. mergeBases and chooseConversionFile only obtain a path; convert later reads that path
 * from the read-only field, together with the two separator fields.
 */
#include "ui/bases/bulkoperations.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "bases/baseconverter.h"
#include "bases/basemerger.h"
#include "bases/deduplicator.h"
#include "bases/messages.h"
#include "engine/engine.h"
#include "shell/mainsettings.h"
#include "shell/qt/qtext.h"
#include "ui/featurehost.h"
#include "ui/tabs/basestab.h"
#include "ui/usermessages.h"

namespace quorvel {
namespace {

// Shared by both open dialogs; Qt splits the entries at ";;", and the last entry lets any file be
// picked.
const QString kOpenFilter =
    QStringLiteral("Текстовые файлы (*.txt);;Файлы doc (*.doc);;Файлы rtf (*.rtf);;Все файлы (*)");

// Keeps the main window from taking input while a bulk operation runs: the
// operation lets window events through now and then, and a click that
// changed or switched the base in the middle of it would spoil its work.
class InputPause {
  public:
    // Disabling the top-level window also disables every child widget, so the panel's own buttons
    // stay inert until the destructor runs.
    explicit InputPause(FeatureHost& host) : host_(host) { host_.window()->setEnabled(false); }
    // Runs on every way out of the scope, including stack unwinding from an exception, so the
    // window cannot be left disabled.
    ~InputPause() {
        host_.window()->setEnabled(true);
        // Resets the progress held by the engine's host to 0, so the next operation starts from an
        // empty bar.
        host_.engine().host().setProgress(0);
    }

  private:
    FeatureHost& host_;
};

} // namespace

// tab must be non-null because the panel adds itself to tab->toolsLayout; as the Qt parent, tab
// owns the panel.
BulkOperations::BulkOperations(FeatureHost& host, BasesTab* tab) : QWidget(tab), host_(host) {
    setObjectName(QStringLiteral("bulkOperations"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new QHBoxLayout;
    dedup_ = new QPushButton(QStringLiteral("Убрать  повторы"), this);
    dedup_->setToolTip(QStringLiteral("Убирает повторы в базе"));
    merge_ = new QPushButton(QStringLiteral("Объединить базы"), this);
    buttons->addWidget(dedup_);
    buttons->addWidget(merge_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* group = new QGroupBox(QStringLiteral("Конвертация баз"), this);
    auto* grid = new QGridLayout(group);
    // The grid has three columns: the label spans all three, the path field takes two, and
    // «Выбрать» takes the third.
    grid->addWidget(
        new QLabel(QStringLiteral("1) Выберите базу, куда будем конвертировать новую. "), group), 0,
        0, 1, 3);
    // Read-only, so the path can only come from the chooseConversionFile dialog.
    file_ = new QLineEdit(group);
    file_->setReadOnly(true);
    choose_ = new QPushButton(QStringLiteral("Выбрать"), group);
    choose_->setToolTip(QStringLiteral("Выбрать файл"));
    grid->addWidget(file_, 1, 0, 1, 2);
    grid->addWidget(choose_, 1, 2);
    // The first separator starts as "|", and the second starts empty; convert rejects an empty
    // first separator.
    firstSeparator_ = new QLineEdit(QStringLiteral("|"), group);
    secondSeparator_ = new QLineEdit(group);
    secondSeparator_->setToolTip(
        QStringLiteral("Если разделитель только один, то оставьте пустым"));
    grid->addWidget(new QLabel(QStringLiteral("Разделители"), group), 2, 0);
    grid->addWidget(firstSeparator_, 2, 1);
    grid->addWidget(secondSeparator_, 2, 2);
    convert_ = new QPushButton(QStringLiteral("Конвертировать  и объединить"), group);
    grid->addWidget(convert_, 3, 0, 1, 3);
    layout->addWidget(group);
    tab->toolsLayout->addWidget(this);

    connect(dedup_, &QPushButton::clicked, this, &BulkOperations::removeRepeats);
    connect(merge_, &QPushButton::clicked, this, &BulkOperations::mergeBases);
    connect(choose_, &QPushButton::clicked, this, &BulkOperations::chooseConversionFile);
    connect(convert_, &QPushButton::clicked, this, &BulkOperations::convert);
}

void BulkOperations::removeRepeats() {
    // With fewer than two records there is nothing to compare, so the method returns without
    // blocking input.
    if (host_.engine().base().count() < 2)
        return;
    DedupResult result;
    {
        const InputPause pause(host_);
        result = quorvel::removeRepeats(host_.engine().editableBase(), host_.engine().host());
        host_.baseChanged();
    }
    // If the pass did not run, nothing is shown, although baseChanged has already been sent.
    if (!result.ran)
        return;
    // With notices on, all lines go into one notice and no message boxes appear; otherwise each
    // text gets its own information box.
    if (host_.options().notices.enabled) {
        host_.notify(fromCp1251(result.noticeLines()));
        return;
    }
    for (const std::string& text : result.messageBoxes())
        host_.messages().information(host_.window(), fromCp1251(text));
}

void BulkOperations::mergeBases() {
    mergeFrom(QFileDialog::getOpenFileName(host_.window(), QStringLiteral("Открыть"),
                                           QCoreApplication::applicationDirPath(), kOpenFilter));
}

void BulkOperations::mergeFrom(const QString& path) {
    // An empty path is a cancelled dialog: the base is left untouched, but the caption still
    // returns to ready and the user is told nothing was added.
    if (path.isEmpty()) {
        host_.window()->setWindowTitle(fromCp1251(basemsg::mergeReadyCaption()));
        host_.messages().information(host_.window(), fromCp1251(basemsg::mergeNothingAdded()));
        return;
    }
    // Set before input is paused, so the running caption is visible for the whole merge.
    host_.window()->setWindowTitle(fromCp1251(basemsg::mergeRunningCaption()));
    MergeResult result;
    {
        const InputPause pause(host_);
        result = mergeBaseFile(host_.engine().editableBase(), toPath(path), host_.engine().host());
        host_.baseChanged();
    }
    // Reset whatever the outcome, and before any error box appears.
    host_.setStatusCaption(QStringLiteral("готов к работе"));
    if (result.status == MergeResult::Status::Failed) {
        host_.showIoError(result.error);
        return;
    }
    if (const std::string message = result.message(); !message.empty())
        host_.messages().information(host_.window(), fromCp1251(message));
}

void BulkOperations::chooseConversionFile() {
    const QString file =
        QFileDialog::getOpenFileName(host_.window(), QStringLiteral("Выбрать файл"),
                                     QCoreApplication::applicationDirPath(), kOpenFilter);
    if (!file.isEmpty())
        file_->setText(file);
}

void BulkOperations::convert() {
    ConversionRequest request;
    request.path = toPath(file_->text());
    // && short-circuits, so the second separator is not converted when the first fails; storable
    // is false if either text has no exact CP1251 form.
    const bool storable = toCp1251Exactly(firstSeparator_->text(), request.firstSeparator) &&
                          toCp1251Exactly(secondSeparator_->text(), request.secondSeparator);
    // Every caption the conversion reports updates the title and sends baseChanged, so views
    // follow each intermediate step; capturing this is fine because request lives only within this
    // call.
    request.onCaption = [this](const std::string& caption) {
        host_.window()->setWindowTitle(fromCp1251(caption));
        host_.baseChanged();
    };
    // The checks run in order: an empty path returns silently, then an unstorable separator warns,
    // then an empty first separator warns. For example, first "|" with an empty second passes all
    // three checks.
    if (file_->text().isEmpty())
        return;
    if (!storable) {
        host_.messages().warning(host_.window(), fromCp1251(basemsg::notStorableInBase()));
        return;
    }
    if (request.firstSeparator.empty()) {
        host_.messages().warning(host_.window(), fromCp1251(basemsg::convertNeedsFirstSeparator()));
        return;
    }
    ConversionResult result;
    {
        const InputPause pause(host_);
        result = convertAndMerge(host_.engine().editableBase(), request, host_.engine().host());
        host_.baseChanged();
    }
    host_.setStatusCaption(QStringLiteral("готов к работе"));
    if (result.status == ConversionResult::Status::Failed) {
        host_.showIoError(result.error);
        return;
    }
    if (const std::string message = result.message(); !message.empty())
        host_.messages().information(host_.window(), fromCp1251(message));
}

} // namespace quorvel
