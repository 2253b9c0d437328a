#include "ui/bases/stopwordseditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "shell/datafolder.h"
#include "shell/qt/qtext.h"
#include "ui/featurehost.h"
#include "ui/tabs/stopwordstab.h"
#include "ui/usermessages.h"

namespace quorvel {

StopWordsEditor::StopWordsEditor(FeatureHost& host, StopWordsTab* tab)
    : QObject(host.window()), host_(host), tab_(tab), list_(host.data().file("stop.txt")) {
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
    connect(&host, &FeatureHost::startedUp, this, &StopWordsEditor::load);
}

// The main window has put the file's lines into the list box at start-up;
// the list is read again here so that edits save exactly what it holds.
void StopWordsEditor::load() {
    useStopWords(tab_->useStopWords->isChecked());
    if (IoError e = list_.load(); e.failed()) {
        // Saving the list now would replace the file with only some of its words.
        add_->setEnabled(false);
        remove_->setEnabled(false);
        return;
    }
    showList(std::nullopt);
}

void StopWordsEditor::useStopWords(bool on) {
    ProcessingOptions options = host_.engine().options();
    options.excludeStopWords = on;
    host_.engine().setOptions(std::move(options));
}

void StopWordsEditor::showList(std::optional<size_t> current) {
    QListWidget* box = tab_->stopWords;
    box->clear();
    box->addItems(fromCp1251(list_.words()));
    if (current)
        box->setCurrentRow(static_cast<int>(*current));
    host_.engine().setStopWords(list_.words());
}

void StopWordsEditor::addWord() {
    IoError error;
    const std::optional<size_t> index = list_.add(toCp1251(entry_->text()), error);
    if (error.failed()) {
        host_.showIoError(error);
        return;
    }
    if (index)
        showList(index);
}

void StopWordsEditor::removeSelected() {
    QListWidget* box = tab_->stopWords;
    std::optional<size_t> selected;
    if (!box->selectedItems().isEmpty())
        selected = static_cast<size_t>(box->currentRow());
    IoError error;
    if (list_.removeSelected(selected, toCp1251(entry_->text()), error)) {
        showList(std::nullopt);
        return;
    }
    if (error.failed())
        host_.showIoError(error);
}

} // namespace quorvel
