/*
 * Builds the word and synonym controls of the bases tab and sends their actions to the engine's
 * base through the FeatureHost. Adding converts both fields to CP1251, warns when either does not
 * convert exactly, and calls baseChanged when a pair goes in. Searching steps a BaseSearch kept
 * between clicks, so repeated searches move on through the answers. The batch panel and the
 * synonym editor are created once here and refilled from the word field whenever they are opened.
 * A search step can reveal the hidden append-file button, which appends a chosen file's lines to
 * the upper text after storing an undo step.
 */
#include "ui/bases/basespanel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QValidator>

#include "bases/appendfile.h"
#include "bases/messages.h"
#include "bases/pairadder.h"
#include "engine/engine.h"
#include "shell/qt/qtext.h"
#include "ui/bases/batchaddpanel.h"
#include "ui/bases/synonymeditordialog.h"
#include "ui/featurehost.h"
#include "ui/tabs/basestab.h"
#include "ui/usermessages.h"

namespace quorvel {
namespace {

// Limits what the user types to a number of characters, like a field's
// maximum length, but leaves text the program puts there whole: a search
// answer longer than the limit must not be cut, or adding it would store
// a different word.
class TypingLimit : public QValidator {
  public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    State validate(QString& input, int&) const override {
        // With the limit of 30, a 30-character text is accepted and the keystroke that would make
        // 31 is refused. Intermediate is never returned.
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

  private:
    int limit_;
};

// Applied to the synonym field only; the word field has no limit.
constexpr int kSynonymFieldLimit = 30;

} // namespace

// The panel takes the tab's pairs group as its parent and adds itself to that group's layout
// further down.
BasesPanel::BasesPanel(FeatureHost& host, BasesTab* tab) : QWidget(tab->pairsGroup), host_(host) {
    setObjectName(QStringLiteral("basesPanel"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    word_ = new QLineEdit(this);
    word_->setObjectName(QStringLiteral("wordField"));
    synonym_ = new QLineEdit(this);
    synonym_->setObjectName(QStringLiteral("synonymField"));
    synonym_->setValidator(new TypingLimit(kSynonymFieldLimit, synonym_));

    search_ = new QPushButton(QStringLiteral("Поиск"), this);
    search_->setToolTip(QStringLiteral("Поиск слова по базе синонимов"));
    edit_ = new QPushButton(QStringLiteral("Редакт."), this);
    edit_->setToolTip(QStringLiteral("Редактировать пару (Удалить или изменить)"));
    add_ = new QPushButton(QStringLiteral("Добавить синоним"), this);
    add_->setToolTip(QStringLiteral("Добавить эту пару синонимов в базу"));
    more_ = new QPushButton(QStringLiteral("Добавить еще..."), this);
    appendFile_ = new QPushButton(QStringLiteral("шифровальщик"), this);
    appendFile_->hide(); // shown by its code word, until the program ends

    grid->addWidget(new QLabel(QStringLiteral("Слово"), this), 0, 0);
    grid->addWidget(word_, 0, 1);
    grid->addWidget(search_, 0, 2);
    grid->addWidget(edit_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Синоним"), this), 1, 0);
    grid->addWidget(synonym_, 1, 1);
    grid->addWidget(add_, 1, 2);
    grid->addWidget(more_, 1, 3);
    grid->addWidget(appendFile_, 2, 0, 1, 4, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    tab->pairsLayout->addWidget(this);

    // BatchAddPanel makes the main window its parent, so it floats over the whole window rather
    // than sitting inside this panel.
    batch_ = new BatchAddPanel(host);
    editor_ = new SynonymEditorDialog(host);

    connect(add_, &QPushButton::clicked, this, &BasesPanel::addPair);
    connect(synonym_, &QLineEdit::returnPressed, this, &BasesPanel::addPair);
    connect(search_, &QPushButton::clicked, this, &BasesPanel::search);
    connect(word_, &QLineEdit::returnPressed, this, &BasesPanel::search);
    connect(edit_, &QPushButton::clicked, this, &BasesPanel::openEditor);
    connect(more_, &QPushButton::clicked, this, &BasesPanel::toggleBatchPanel);
    connect(appendFile_, &QPushButton::clicked, this, &BasesPanel::appendFile);
}

void BasesPanel::pickUp(const QString& word) {
    word_->setText(word);
    editor_->lookup(word_->text());
    batch_->setHeadWord(word);
}

void BasesPanel::addPair() {
    std::string word, synonym;
    // The && skips the synonym conversion once the word fails, and a false storable sends the pair
    // to the warning without touching the base.
    const bool storable =
        toCp1251Exactly(word_->text(), word) && toCp1251Exactly(synonym_->text(), synonym);
    const AddResult result =
        storable ? addSynonymPair(host_.engine().editableBase(), word, synonym) : AddResult{};
    // One warning covers both text that cannot go into CP1251 and a pair the base refused.
    if (!storable || result.outcome == AddResult::Outcome::Refused)
        host_.messages().warning(host_.window(), fromCp1251(basemsg::notStorableInBase()));
    // baseChanged runs just when the result reports an addition, so a pair that was not added
    // leaves the caption alone.
    if (result.added())
        host_.baseChanged();
}

void BasesPanel::search() {
    // searchState_ carries the earlier steps, so pressing «Поиск» again moves to the next answer.
    // The word is converted with plain toCp1251, not the exact check used when adding.
    const BaseSearch::Step step = searchState_.next(host_.engine().base(), toCp1251(word_->text()));
    // A step may ask for any mix of the three actions, and each is handled on its own.
    if (step.showCorrectionEditor)
        emit correctionEditorRequested();
    if (step.showAppendFileButton)
        appendFile_->show();
    if (step.answer)
        synonym_->setText(fromCp1251(*step.answer));
}

void BasesPanel::openEditor() {
    // An empty word field opens nothing.
    if (word_->text().isEmpty())
        return;
    editor_->lookup(word_->text());
    // show, raise and activateWindow together bring an editor that is already open to the front
    // and give it focus.
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void BasesPanel::toggleBatchPanel() {
    // The head word is reset, the lines are cleared and the panel is centred on every toggle,
    // hiding included. setVisible(isHidden()) then flips the visibility.
    batch_->setHeadWord(word_->text());
    batch_->clearLines();
    batch_->centre();
    batch_->setVisible(batch_->isHidden());
    // The panel is raised only when it has just been shown, so it sits above its sibling widgets.
    if (!batch_->isHidden())
        batch_->raise();
}

void BasesPanel::appendFile() {
    const QString file = QFileDialog::getOpenFileName(
        host_.window(), QStringLiteral("Открыть"), QCoreApplication::applicationDirPath(),
        QStringLiteral("Текстовые файлы (*.txt);;Файлы doc (*.doc);;Файлы rtf (*.rtf);;"
                       "Все файлы (*)"));
    // A cancelled dialog returns an empty name, and nothing happens.
    if (!file.isEmpty())
        appendFileFrom(file);
}

bool BasesPanel::appendFileFrom(const QString& path) {
    std::string added;
    // appendFileToText fills added with CP1251 text. On a read error the host shows it and the
    // upper text is left untouched.
    if (IoError e = appendFileToText(toPath(path), added); e.failed()) {
        host_.showIoError(e);
        return false;
    }
    // Nothing to add still counts as success, and no undo step is stored.
    if (added.empty())
        return true;
    // The lines go after the last line, keeping the formatting of the text
    // that is already there.
    QTextEdit* text = host_.upperText();
    host_.storeUndo();
    QString lines = fromCp1251(added);
    // For example, "a\r\nb\r\n" becomes "a\nb": CRLFs turn into LFs and one final newline is
    // dropped.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    const QString current = text->toPlainText();
    // If the text is "x", the lines go in as "\na\nb", giving x, a and b on separate lines. An
    // empty text, or one already ending in a newline, gets no extra break.
    if (!current.isEmpty() && !current.endsWith(QLatin1Char('\n')))
        lines.prepend(QLatin1Char('\n'));
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    end.insertText(lines);
    return true;
}

} // namespace quorvel
