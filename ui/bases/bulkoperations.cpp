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
#include "shell/qt/qtext.h"
#include "ui/mainwindow.h"
#include "ui/tabs/basestab.h"
#include "ui/usermessages.h"

namespace quorvel {
namespace {

const QString kOpenFilter =
    QStringLiteral("Текстовые файлы (*.txt);;Файлы doc (*.doc);;Файлы rtf (*.rtf);;Все файлы (*)");

// Keeps the main window from taking input while a bulk operation runs: the
// operation lets window events through now and then, and a click that
// changed or switched the base in the middle of it would spoil its work.
class InputPause {
  public:
    explicit InputPause(MainWindow* window) : window_(window) { window_->setEnabled(false); }
    ~InputPause() {
        window_->setEnabled(true);
        window_->progressBar()->setValue(0);
    }

  private:
    MainWindow* window_;
};

} // namespace

BulkOperations::BulkOperations(MainWindow* window) : QWidget(window->basesTab()), window_(window) {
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
    grid->addWidget(
        new QLabel(QStringLiteral("1) Выберите базу, куда будем конвертировать новую. "), group), 0,
        0, 1, 3);
    file_ = new QLineEdit(group);
    file_->setReadOnly(true);
    choose_ = new QPushButton(QStringLiteral("Выбрать"), group);
    choose_->setToolTip(QStringLiteral("Выбрать файл"));
    grid->addWidget(file_, 1, 0, 1, 2);
    grid->addWidget(choose_, 1, 2);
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
    window->basesTab()->toolsLayout->addWidget(this);

    connect(dedup_, &QPushButton::clicked, this, &BulkOperations::removeRepeats);
    connect(merge_, &QPushButton::clicked, this, &BulkOperations::mergeBases);
    connect(choose_, &QPushButton::clicked, this, &BulkOperations::chooseConversionFile);
    connect(convert_, &QPushButton::clicked, this, &BulkOperations::convert);
}

void BulkOperations::removeRepeats() {
    if (window_->engine().base().count() < 2)
        return;
    DedupResult result;
    {
        const InputPause pause(window_);
        result = quorvel::removeRepeats(window_->engine().editableBase(), window_->engine().host());
        window_->updateBaseCaption();
    }
    if (!result.ran)
        return;
    if (window_->options().notices.enabled) {
        window_->notify(fromCp1251(result.noticeLines()));
        return;
    }
    for (const std::string& text : result.messageBoxes())
        window_->messages().information(window_, fromCp1251(text));
}

void BulkOperations::mergeBases() {
    mergeFrom(QFileDialog::getOpenFileName(window_, QStringLiteral("Открыть"),
                                           QCoreApplication::applicationDirPath(), kOpenFilter));
}

void BulkOperations::mergeFrom(const QString& path) {
    if (path.isEmpty()) {
        window_->setWindowTitle(fromCp1251(basemsg::mergeReadyCaption()));
        window_->messages().information(window_, fromCp1251(basemsg::mergeNothingAdded()));
        return;
    }
    window_->setWindowTitle(fromCp1251(basemsg::mergeRunningCaption()));
    MergeResult result;
    {
        const InputPause pause(window_);
        result =
            mergeBaseFile(window_->engine().editableBase(), toPath(path), window_->engine().host());
        window_->updateBaseCaption();
    }
    window_->setStatusCaption(QStringLiteral("готов к работе"));
    if (result.status == MergeResult::Status::Failed) {
        window_->messages().error(window_, ioErrorText(result.error.path, result.error.reason));
        return;
    }
    if (const std::string message = result.message(); !message.empty())
        window_->messages().information(window_, fromCp1251(message));
}

void BulkOperations::chooseConversionFile() {
    const QString file =
        QFileDialog::getOpenFileName(window_, QStringLiteral("Выбрать файл"),
                                     QCoreApplication::applicationDirPath(), kOpenFilter);
    if (!file.isEmpty())
        file_->setText(file);
}

void BulkOperations::convert() {
    ConversionRequest request;
    request.path = toPath(file_->text());
    const bool storable = toCp1251Exactly(firstSeparator_->text(), request.firstSeparator) &&
                          toCp1251Exactly(secondSeparator_->text(), request.secondSeparator);
    request.onCaption = [this](const std::string& caption) {
        window_->setWindowTitle(fromCp1251(caption));
        window_->updateBaseCaption();
    };
    if (file_->text().isEmpty())
        return;
    if (!storable) {
        window_->messages().warning(window_, fromCp1251(basemsg::notStorableInBase()));
        return;
    }
    if (request.firstSeparator.empty()) {
        window_->messages().warning(window_, fromCp1251(basemsg::convertNeedsFirstSeparator()));
        return;
    }
    ConversionResult result;
    {
        const InputPause pause(window_);
        result =
            convertAndMerge(window_->engine().editableBase(), request, window_->engine().host());
        window_->updateBaseCaption();
    }
    window_->setStatusCaption(QStringLiteral("готов к работе"));
    if (result.status == ConversionResult::Status::Failed) {
        window_->messages().error(window_, ioErrorText(result.error.path, result.error.reason));
        return;
    }
    if (const std::string message = result.message(); !message.empty())
        window_->messages().information(window_, fromCp1251(message));
}

} // namespace quorvel
