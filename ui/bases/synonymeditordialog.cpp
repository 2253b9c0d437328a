/*
 * Runs a non-modal, always-on-top dialog that shows and edits the synonym state held in the
 * SynonymEditor member editor_. The widgets pass their choices (action, replacement text, stem
 * text, chosen row) into editor_ as they change. Operations that alter the base hand editor_ the
 * engine's editable base; afterBaseChange then refills every widget from editor_ and sends
 * baseChanged. lookup loads a word through editor_.paravoz. The dialog's bounds are read when the
 * host starts up and written when it saves settings.
 */
#include "ui/bases/synonymeditordialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bases/messages.h"
#include "engine/engine.h"
#include "shell/qt/qtext.h"
#include "shell/settings.h"
#include "ui/featurehost.h"
#include "ui/usermessages.h"
#include "ui/windowplacement.h"

namespace quorvel {

SynonymEditorDialog::SynonymEditorDialog(FeatureHost& host)
    : QDialog(host.window(), Qt::Dialog | Qt::WindowStaysOnTopHint), host_(host) {
    setObjectName(QStringLiteral("synonymEditor"));
    setWindowTitle(QStringLiteral("Редактирование синонима"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);

    headWord_ = new QLineEdit(this);
    headWord_->setReadOnly(true);
    layout->addWidget(headWord_);

    auto* choice = new QGroupBox(QStringLiteral("Выбранный синоним"), this);
    auto* choiceLayout = new QVBoxLayout(choice);
    delete_ = new QRadioButton(QStringLiteral("Удалить синоним"), choice);
    replace_ = new QRadioButton(QStringLiteral("Заменить на "), choice);
    action_ = new QButtonGroup(this);
    // The button ids are the Action enum values, which the idToggled handler casts back to Action.
    action_->addButton(delete_, static_cast<int>(SynonymEditor::Action::Delete));
    action_->addButton(replace_, static_cast<int>(SynonymEditor::Action::Replace));
    // The radio mirrors the editor's starting action only when it is Delete; otherwise both radios
    // start unchecked.
    delete_->setChecked(editor_.action() == SynonymEditor::Action::Delete);
    replacement_ = new QLineEdit(choice);
    auto* replaceRow = new QHBoxLayout;
    replaceRow->addWidget(replace_);
    replaceRow->addWidget(replacement_, 1);
    choiceLayout->addWidget(delete_);
    choiceLayout->addLayout(replaceRow);
    execute_ = new QPushButton(QStringLiteral("Выполнить"), choice);
    // Enabled only through canExecute, after a synonym has been chosen or the state has been
    // refreshed.
    execute_->setEnabled(false);
    choiceLayout->addWidget(execute_);
    layout->addWidget(choice);

    synonyms_ = new QListWidget(this);
    layout->addWidget(synonyms_, 2);
    selected_ = new QLabel(this);
    layout->addWidget(selected_);

    auto* stemGroup = new QGroupBox(QStringLiteral("Слова без окончания"), this);
    auto* stemLayout = new QVBoxLayout(stemGroup);
    stem_ = new QLineEdit(stemGroup);
    stemLayout->addWidget(stem_);
    stems_ = new QListWidget(stemGroup);
    stemLayout->addWidget(stems_, 1);
    removeStem_ = new QPushButton(QStringLiteral("Удалить синоним без окончаний"), stemGroup);
    stemLayout->addWidget(removeStem_);
    layout->addWidget(stemGroup, 1);

    layout->addWidget(new QLabel(QStringLiteral("Подсказка :"), this));
    auto* hint = new QPlainTextEdit(this);
    hint->setReadOnly(true);
    hint->setPlainText(QStringLiteral(
        "Двойной щелчок по синониму в списке действует так же, как кнопка «Выполнить», "
        "но только для «Удалить синоним»."));
    hint->setMaximumHeight(60);
    layout->addWidget(hint);

    // idToggled fires for the button being unchecked as well; only the newly checked id is passed
    // on.
    connect(action_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            editor_.setAction(static_cast<SynonymEditor::Action>(id));
    });
    // Each keystroke reaches the editor through lossy toCp1251; execute checks separately that the
    // text converts exactly.
    connect(replacement_, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.setReplacement(toCp1251(text)); });
    connect(stem_, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.setStem(toCp1251(text)); });
    connect(synonyms_, &QListWidget::itemClicked, this, &SynonymEditorDialog::selectSynonym);
    connect(synonyms_, &QListWidget::itemDoubleClicked, this,
            &SynonymEditorDialog::doubleClickSynonym);
    connect(execute_, &QPushButton::clicked, this, &SynonymEditorDialog::execute);
    connect(removeStem_, &QPushButton::clicked, this, &SynonymEditorDialog::removeStemPair);
    connect(stems_, &QListWidget::itemDoubleClicked, this, &SynonymEditorDialog::removeStemPair);

    // This default is replaced by readBounds at start-up.
    resize(600, 600);
    connect(&host, &FeatureHost::startedUp, this, &SynonymEditorDialog::readBounds);
    connect(&host, &FeatureHost::savingSettings, this, &SynonymEditorDialog::writeBounds);
}

void SynonymEditorDialog::lookup(const QString& word) {
    // An empty word leaves the dialog's current contents as they are.
    if (word.isEmpty())
        return;
    editor_.paravoz(host_.engine().base(), toCp1251(word));
    showState();
}

void SynonymEditorDialog::selectSynonym() {
    const int row = synonyms_->currentRow();
    // currentRow is -1 when no row is current.
    if (row < 0)
        return;
    editor_.selectSynonym(static_cast<size_t>(row));
    selected_->setText(fromCp1251(editor_.selected()));
    execute_->setEnabled(editor_.canExecute());
}

void SynonymEditorDialog::execute() {
    // A replacement the base file cannot hold would be written as "?".
    std::string replacement;
    // Only Replace needs the exactness check; Delete goes straight to the editor.
    if (editor_.action() == SynonymEditor::Action::Replace &&
        !toCp1251Exactly(replacement_->text(), replacement)) {
        host_.messages().warning(this, fromCp1251(basemsg::notStorableInBase()));
        return;
    }
    editor_.execute(host_.engine().editableBase());
    afterBaseChange();
}

void SynonymEditorDialog::doubleClickSynonym() {
    if (synonyms_->currentRow() < 0)
        return;
    editor_.doubleClickSynonym(host_.engine().editableBase());
    afterBaseChange();
}

void SynonymEditorDialog::removeStemPair() {
    std::optional<size_t> row;
    // A row can be current without being selected; in that case nullopt is passed and the editor
    // decides what to do.
    if (!stems_->selectedItems().isEmpty())
        row = static_cast<size_t>(stems_->currentRow());
    // The view is refreshed only when the editor reports that a pair was removed.
    if (editor_.removeStemPair(host_.engine().editableBase(), row))
        afterBaseChange();
}

void SynonymEditorDialog::afterBaseChange() {
    // The widgets are refilled before baseChanged so they show the new state first.
    showState();
    host_.baseChanged();
}

void SynonymEditorDialog::showState() {
    headWord_->setText(fromCp1251(editor_.headWord()));
    synonyms_->clear();
    synonyms_->addItems(fromCp1251(editor_.synonyms()));
    {
        // The blocker stops textChanged from feeding the refilled text back into editor_.setStem;
        // the same applies to the replacement field below.
        const QSignalBlocker blocker(stem_);
        stem_->setText(fromCp1251(editor_.stem()));
    }
    stems_->clear();
    stems_->addItems(fromCp1251(editor_.stems()));
    {
        const QSignalBlocker blocker(replacement_);
        replacement_->setText(fromCp1251(editor_.replacement()));
    }
    selected_->setText(fromCp1251(editor_.selected()));
    execute_->setEnabled(editor_.canExecute());
}

void SynonymEditorDialog::readBounds() {
    const Settings& s = host_.settings();
    // The defaults are position 0,0 and size 600×600, the same as the constructor's resize.
    placeWindow(this, {s.readInt("left5", 0), s.readInt("top5", 0)},
                {s.readInt("width5", 600), s.readInt("height5", 600)});
}

void SynonymEditorDialog::writeBounds() {
    Settings& s = host_.settings();
    // These keys must match the ones readBounds reads.
    s.writeInt("left5", x());
    s.writeInt("top5", y());
    s.writeInt("height5", height());
    s.writeInt("width5", width());
}

} // namespace quorvel
