#include "ui/bases/stopwordseditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/qt/qtext.h"
#include "ui/mainwindow.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/usermessages.h"

namespace quorvel {

StopWordsEditor::StopWordsEditor(MainWindow* window)
    : QObject(window), window_(window), list_(window->data().file("stop.txt")) {
    StopWordsTab* tab = window->stopWordsTab();
    // The list keeps the order of the stop-word file's sorting (case-blind,
    // ё after е), not the list box's own.
    tab->stopWords->setSortingEnabled(false);
    auto* row = new QHBoxLayout;
    entry_ = new QLineEdit(tab);
    entry_->setObjectName(QStringLiteral("stopWordEntry"));
    add_ = new QPushButton(QStringLiteral("Добавить"), tab);
    remove_ = new QPushButton(QStringLiteral("Удалить"), tab);
    row->addWidget(entry_, 1);
    row->addWidget(add_);
    row->addWidget(remove_);
    tab->editLayout->addLayout(row);

    connect(add_, &QPushButton::clicked, this, &StopWordsEditor::addWord);
    connect(entry_, &QLineEdit::returnPressed, this, &StopWordsEditor::addWord);
    connect(remove_, &QPushButton::clicked, this, &StopWordsEditor::removeSelected);
    connect(tab->stopWords, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { entry_->setText(item->text()); });
    connect(tab->useStopWords, &QCheckBox::toggled, this, [this](bool on) { useStopWords(on); });
    connect(window, &MainWindow::startedUp, this, &StopWordsEditor::load);
}

// The main window has put the file's lines into the list box at start-up;
// the list is read again here so that edits save exactly what it holds.
void StopWordsEditor::load() {
    useStopWords(window_->stopWordsTab()->useStopWords->isChecked());
    if (IoError e = list_.load(); e.failed()) {
        // Saving the list now would replace the file with only some of its words.
        add_->setEnabled(false);
        remove_->setEnabled(false);
        return;
    }
    showList(std::nullopt);
}

void StopWordsEditor::useStopWords(bool on) {
    ProcessingOptions options = window_->engine().options();
    options.excludeStopWords = on;
    window_->engine().setOptions(std::move(options));
}

void StopWordsEditor::showList(std::optional<size_t> current) {
    QListWidget* box = window_->stopWordsTab()->stopWords;
    box->clear();
    box->addItems(fromCp1251(list_.words()));
    if (current)
        box->setCurrentRow(static_cast<int>(*current));
    window_->engine().setStopWords(list_.words());
}

void StopWordsEditor::addWord() {
    IoError error;
    const std::optional<size_t> index = list_.add(toCp1251(entry_->text()), error);
    if (error.failed()) {
        window_->messages().error(window_, ioErrorText(error.path, error.reason));
        return;
    }
    if (index)
        showList(index);
}

void StopWordsEditor::removeSelected() {
    QListWidget* box = window_->stopWordsTab()->stopWords;
    std::optional<size_t> selected;
    if (!box->selectedItems().isEmpty())
        selected = static_cast<size_t>(box->currentRow());
    IoError error;
    if (list_.removeSelected(selected, toCp1251(entry_->text()), error)) {
        showList(std::nullopt);
        return;
    }
    if (error.failed())
        window_->messages().error(window_, ioErrorText(error.path, error.reason));
}

} // namespace quorvel
