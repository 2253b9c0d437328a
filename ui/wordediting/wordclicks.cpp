/*
 * Turns clicks in the upper text and in the side lists into word-editing actions. An event filter
 * on the text's viewport lets the text control finish a left click, then maps the release point to
 * a character and calls clickAt. clickAt picks the word there, sets the template-word caption
 * (Ctrl held passes on to wordpick), fills the bases panel and the stop-word field, and, with a
 * panel open, runs the engine's word-editing pass. The remembered start and length let
 * useTemplateWord later replace that word by the ticked synonyms; forgetTemplateWord resets them
 * and the caption, also when the host clears its windows. Clicks in the word lists pick words into
 * the bases panel and can mark them in the web page.
 */
#include "ui/wordediting/wordclicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/engine.h"
#include "shell/qt/qtext.h"
#include "ui/bases/basespanel.h"
#include "ui/bases/stopwordseditor.h"
#include "ui/featurehost.h"
#include "ui/tabs/interfacetab.h"
#include "ui/tabs/synonymstab.h"
#include "ui/templatepanel.h"
#include "ui/wordediting/wordpick.h"

namespace quorvel {
namespace {

// Marks every occurrence of a word in the page, case-blind and inside
// longer words too: in the page's text, and in the text fields of the
// processing page, which hold the words that got no synonyms.
const char* kMarkScript = R"JS(
(function (word) {
  if (!word || !document.body) return 0;
  var look = 'background-color: Lime; font-weight: bolder;';
  var low = word.toLowerCase(), marked = 0;
  var skip = {SCRIPT: 1, STYLE: 1, OPTION: 1, SELECT: 1, TEXTAREA: 1};
  var walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, null);
  var nodes = [];
  while (walker.nextNode()) {
    var parent = walker.currentNode.parentNode;
    if (parent && !skip[parent.nodeName]) nodes.push(walker.currentNode);
  }
  nodes.forEach(function (node) {
    var text = node.data, lower = text.toLowerCase(), at = lower.indexOf(low);
    if (at < 0) return;
    var pieces = document.createDocumentFragment(), from = 0;
    while (at >= 0) {
      pieces.appendChild(document.createTextNode(text.substring(from, at)));
      var span = document.createElement('span');
      span.setAttribute('style', look);
      span.textContent = text.substr(at, word.length);
      pieces.appendChild(span);
      marked++;
      from = at + word.length;
      at = lower.indexOf(low, from);
    }
    pieces.appendChild(document.createTextNode(text.substring(from)));
    node.parentNode.replaceChild(pieces, node);
  });
  var fields = document.querySelectorAll('input[type=text]');
  for (var i = 0; i < fields.length; i++) {
    if (fields[i].value.toLowerCase().indexOf(low) >= 0) {
      fields[i].style.backgroundColor = 'Lime';
      fields[i].style.fontWeight = 'bolder';
      marked++;
    }
  }
  return marked;
})(%1[0])
)JS";

bool ctrlIn(Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::ControlModifier);
}

} // namespace

WordClicks::WordClicks(FeatureHost& host, const Widgets& widgets, BasesPanel* bases,
                       StopWordsEditor* stopWords)
    : QObject(host.window()), host_(host), w_(widgets), bases_(bases), stopWords_(stopWords) {
    QTextEdit* text = host.upperText();
    // Mouse events of a QTextEdit arrive at its viewport, not at the edit itself, so the filter
    // goes there.
    text->viewport()->installEventFilter(this);
    buildContextMenu();

    connect(w_.templatePanel->templateWordButton(), &QPushButton::clicked, this,
            &WordClicks::useTemplateWord);
    connect(w_.synonymWindow, &QListWidget::itemClicked, this, &WordClicks::replaceWithSynonym);
    connect(w_.wordsWithout, &QListWidget::itemClicked, this, &WordClicks::pickWordWithoutSynonyms);
    connect(w_.wordsWith, &QListWidget::itemClicked, this, &WordClicks::pickWordWithSynonyms);
    for (QListWidget* list : {w_.wordsWithout, w_.wordsWith}) {
        // Ctrl+A selects every word, Ctrl+C copies the selected ones.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The filter on each list catches its key presses, which handleListKey serves.
        list->installEventFilter(this);
    }
    // markInPage does nothing while pageLoading_ is set.
    connect(w_.page, &QWebEngineView::loadStarted, this, [this] { pageLoading_ = true; });
    connect(w_.page, &QWebEngineView::loadFinished, this, [this] { pageLoading_ = false; });
    connect(&host, &FeatureHost::windowsCleared, this, &WordClicks::forgetTemplateWord);
}

bool WordClicks::panelsOpen() const {
    const InterfaceTab* i = w_.interface;
    // Either panel ticked makes clickAt remember the word and run the engine pass.
    return i->templatePanel->isChecked() || i->synonymPanel->isChecked();
}

void WordClicks::clickAt(int index, bool ctrlHeld) {
    // Not while a run or a base operation is under way: a lookup now would
    // tokenize into the word table in use.
    if (!host_.engineIdle() || !host_.window()->isEnabled())
        return;
    Engine& engine = host_.engine();
    // Results of the previous click are cleared before the new pick, so they stay cleared even
    // when no word is found.
    engine.resetCharacterCount();
    bases_->synonymField()->clear();
    w_.templatePanel->synonyms()->clear();
    w_.synonymWindow->clear();

    const PickedWord picked = wordpick::pickAt(host_.upperText()->toPlainText(), index);
    if (picked.isEmpty())
        return;
    const bool copyToClipboard = w_.interface->copyOnClick->isChecked();
    if (copyToClipboard || panelsOpen()) {
        selectInText(picked.start, picked.length());
        // Stored plus one so that zero means nothing is remembered; useTemplateWord subtracts the
        // one again. A word at offset 0 is stored as 1.
        rememberedStart_ = picked.start + 1;
        rememberedLength_ = picked.length();
    }

    QPushButton* templateWord = w_.templatePanel->templateWordButton();
    // The button's caption doubles as the phrase that is looked up and later replaced; wordpick
    // derives it from the current caption, the resting caption, the picked word and ctrlHeld.
    const QString phrase = wordpick::nextCaption(
        templateWord->text(), TemplatePanel::restingCaption(), picked.word, ctrlHeld);
    templateWord->setText(phrase);

    const QString word = wordpick::forFields(phrase);
    bases_->pickUp(word);
    stopWords_->entryField()->setText(word);
    if (copyToClipboard)
        QApplication::clipboard()->setText(bases_->wordField()->text());

    if (panelsOpen()) {
        lookUpInEngine(phrase);
        selectInText(picked.start, picked.length());
    }
    // The base search runs on every click that found a word, with panels open or not.
    bases_->search();
}

// The engine's word-editing run: the pass fills the template checklist and
// the synonym window with the candidates of the phrase.
void WordClicks::lookUpInEngine(const QString& phrase) {
    host_.syncEngineOptions();
    host_.engine().wordEditingRun(toCp1251(phrase));
}

void WordClicks::selectInText(int start, int length) {
    QTextEdit* text = host_.upperText();
    // characterCount includes the document's final paragraph separator, so end is the length of
    // the plain text; a negative start or a range past end is ignored and the selection is left as
    // it was.
    const int end = text->document()->characterCount() - 1;
    if (start < 0 || start + length > end)
        return;
    QTextCursor cursor(text->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}

void WordClicks::useTemplateWord() {
    QListWidget* list = w_.templatePanel->synonyms();
    // Needs candidates in the checklist and a remembered word from clickAt.
    if (list->count() == 0 || rememberedLength_ == 0)
        return;
    QStringList ticked;
    for (int k = 0; k < list->count(); ++k)
        if (list->item(k)->checkState() == Qt::Checked)
            ticked << list->item(k)->text();
    const SynonymsTab* s = w_.synonyms;
    const wordpick::TemplateMarks marks{s->templateOpen->text(), s->templateSep->text(),
                                        s->templateClose->text()};
    const QString caption = w_.templatePanel->templateWordButton()->text();
    const QString group = wordpick::templateGroup(ticked, caption, marks);
    if (group.isEmpty())
        return; // nothing ticked

    QTextEdit* upper = host_.upperText();
    // A caption with a space is a phrase; the remembered position is not used for it.
    if (caption.contains(QLatin1Char(' '))) {
        // A phrase built by Ctrl-clicks: its first occurrence in the text.
        QString text = upper->toPlainText();
        // Only the first occurrence in the whole text is replaced; if there is none, nothing
        // changes and the word stays remembered.
        if (!wordpick::replaceFirst(text, caption, group))
            return;
        host_.storeUndo();
        host_.setUpperText(text);
    } else {
        // The word picked up last, provided the text still holds it there.
        const int start = rememberedStart_ - 1;
        // If the text was edited since the click, the remembered span no longer holds the caption
        // and nothing is replaced. For example, start 11 and length 4 compare characters 10 to 13
        // with the caption.
        if (upper->toPlainText().mid(start, rememberedLength_) != caption)
            return;
        host_.storeUndo();
        selectInText(start, rememberedLength_);
        // Replaces the span just selected; undo was stored before, so the change can be taken
        // back.
        upper->textCursor().insertText(group);
    }
    // Reached only after a replacement; every early return above keeps the caption and the
    // checklist.
    forgetTemplateWord();
}

void WordClicks::forgetTemplateWord() {
    w_.templatePanel->synonyms()->clear();
    w_.templatePanel->templateWordButton()->setText(TemplatePanel::restingCaption());
    rememberedStart_ = 0;
    rememberedLength_ = 0;
}

void WordClicks::replaceWithSynonym(QListWidgetItem* item) {
    if (!item)
        return;
    host_.storeUndo();
    QTextCursor cursor = host_.upperText()->textCursor();
    // Replaces the current selection, normally the word selected by clickAt; without a selection
    // the text is left unchanged.
    if (cursor.hasSelection()) {
        cursor.insertText(item->text());
        host_.upperText()->setTextCursor(cursor);
    }
}

void WordClicks::pickWordWithoutSynonyms(QListWidgetItem* item) {
    // Acts only while copy-on-click is ticked.
    if (!item || !w_.interface->copyOnClick->isChecked())
        return;
    bases_->synonymField()->clear();
    QString word = wordpick::leadingWord(item->text());
    if (word.isEmpty())
        return;
    // Only the first letter is lowered, e.g. "Москва" becomes "москва"; pickWordWithSynonyms
    // lowers the whole text instead.
    word[0] = word[0].toLower();
    bases_->pickUp(word);
    QApplication::clipboard()->setText(bases_->wordField()->text());
    markInPage(word);
}

void WordClicks::pickWordWithSynonyms(QListWidgetItem* item) {
    if (!item)
        return;
    bases_->synonymField()->clear();
    if (item->text().isEmpty())
        return;
    const QString word = item->text().toLower();
    bases_->pickUp(word);
    QApplication::clipboard()->setText(word);
    bases_->search();
}

void WordClicks::markInPage(const QString& word) {
    if (pageLoading_ || word.isEmpty())
        return;
    // The word becomes a one-element JSON array replacing %1, so quotes and backslashes in it
    // arrive as a valid script literal; the script reads element 0.
    const QString argument =
        QString::fromUtf8(QJsonDocument(QJsonArray{word}).toJson(QJsonDocument::Compact));
    w_.page->page()->runJavaScript(QString::fromUtf8(kMarkScript).arg(argument));
}

void WordClicks::buildContextMenu() {
    QTextEdit* text = host_.upperText();
    contextMenu_ = new QMenu(text);
    cut_ = contextMenu_->addAction(QStringLiteral("Вырезать"), text, &QTextEdit::cut);
    copy_ = contextMenu_->addAction(QStringLiteral("Копировать"), text, &QTextEdit::copy);
    paste_ = contextMenu_->addAction(QStringLiteral("Вставить"), text, &QTextEdit::paste);
    delete_ = contextMenu_->addAction(QStringLiteral("Удалить"), text,
                                      [text] { text->textCursor().removeSelectedText(); });
    selectAll_ =
        contextMenu_->addAction(QStringLiteral("Выделить все"), text, &QTextEdit::selectAll);
    clear_ = contextMenu_->addAction(QStringLiteral("Очистить окно"), text, [this] {
        host_.storeUndo();
        host_.upperText()->clear();
    });
    // With this policy Qt emits customContextMenuRequested instead of showing the standard menu.
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text, &QWidget::customContextMenuRequested, this, [this, text](const QPoint& pos) {
        updateContextMenu();
        // pos is in viewport coordinates, hence the mapping from the viewport.
        contextMenu_->popup(text->viewport()->mapToGlobal(pos));
    });
}

void WordClicks::updateContextMenu() {
    // Paste needs text in the clipboard; the other actions need a non-empty document.
    paste_->setEnabled(!QApplication::clipboard()->text().isEmpty());
    const bool hasLines = !host_.upperText()->document()->isEmpty();
    for (QAction* a : {cut_, copy_, delete_, selectAll_, clear_})
        a->setEnabled(hasLines);
}

// The character under a point of the text's viewport: the one left of the
// nearest gap when the point lies left of that gap.
int WordClicks::characterAt(const QPoint& viewportPos) const {
    QTextEdit* text = host_.upperText();
    const QTextCursor cursor = text->cursorForPosition(viewportPos);
    int index = cursor.position();
    // cursorForPosition returns the nearest gap; a point left of that gap's caret means the
    // character before it. The block-start check keeps the index from stepping back into the
    // previous line.
    if (index > cursor.block().position() && viewportPos.x() < text->cursorRect(cursor).x())
        --index;
    return index;
}

bool WordClicks::handleListKey(QListWidget* list, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Comparing with a standard key matches the platform's binding for it.
    if (key == QKeySequence::SelectAll) {
        list->selectAll();
        return true;
    }
    if (key == QKeySequence::Copy) {
        QStringList lines;
        for (int k = 0; k < list->count(); ++k)
            if (list->item(k)->isSelected())
                lines << list->item(k)->text();
        // Lines are joined with LF and get no trailing newline; with nothing selected the
        // clipboard is set to an empty string.
        QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        return true;
    }
    return false;
}

bool WordClicks::eventFilter(QObject* watched, QEvent* event) {
    // List events are served first and never reach the viewport branch below.
    if (auto* list = qobject_cast<QListWidget*>(watched))
        return handleListKey(list, event);
    QWidget* viewport = host_.upperText()->viewport();
    if (watched != viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press point is kept to tell a click from a drag at release; the press itself goes on
        // to the text control.
        pressPos_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        updateContextMenu();
        return false;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // forwarding_ is set while the event is sent on below, during which the same event passes
        // through this filter again and must go straight to the viewport.
        if (mouse->button() != Qt::LeftButton || forwarding_)
            return false;
        // The text control finishes the click first, so that the word
        // selected below is not undone by it.
        forwarding_ = true;
        QCoreApplication::sendEvent(viewport, event);
        forwarding_ = false;
        const QPoint pos = mouse->position().toPoint();
        // A drag that selected text is no click on a word.
        if ((pos - pressPos_).manhattanLength() < QApplication::startDragDistance()) {
            const bool ctrl = ctrlIn(mouse->modifiers()) ||
                              ctrlIn(QGuiApplication::queryKeyboardModifiers()); // `vnizz`
            clickAt(characterAt(pos), ctrl);
        }
        // The release was already delivered by sendEvent above, so it is consumed here rather than
        // delivered twice.
        return true;
    }
    default:
        return false;
    }
}

} // namespace quorvel
