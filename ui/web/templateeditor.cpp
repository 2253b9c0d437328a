/*
 * Builds the template editor widget: a row of placeholder buttons, a row of tag buttons ending in
 * the save button, and a non-wrapping plain text editor under both rows. Each button is wired to a
 * lambda holding its own text, so a click calls insert() or wrap() on the editor's current cursor.
 * The save button only re-emits saveRequested for the owner to act on. Each row gets its layout
 * before any button is added, because addButton() adds to row->layout().
 */
#include "ui/web/templateeditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// One tag button: its caption and the text put before and after the selection, all UTF-8 literals
// converted when the buttons are built.
struct WrapButton {
    const char* caption;
    const char* prefix;
    const char* suffix;
};

constexpr WrapButton kWrapButtons[] = {
    {"H1", "<h1>", "</h1>"}, {"H2", "<h2>", "</h2>"},
    {"H3", "<h3>", "</h3>"}, {"H4", "<h4>", "</h4>"},
    {"H5", "<h5>", "</h5>"}, {"b", "<b>", "</b>"},
    {"i", "<i>", "</i>"},    {"u", "<u>", "</u>"},
    {"<p>", "<p>", "</p>"},  {"<center>", "<center>", "</center>"},
    {"<!--", "<!--", "-->"}, {"ссылка", "<a href=\"\">", "</a>"},
};

// Placeholder names, inserted verbatim at the cursor; each is also its button's caption.
constexpr const char* kPlaceholders[] = {"{title}", "{teg}",     "{desc}", "{url}", "{urls}",
                                         "{menu}",  "{content}", "{link}", "{user}"};

} // namespace

TemplateEditor::TemplateEditor(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* placeholders = new QWidget(this);
    auto* placeholderRow = new QHBoxLayout(placeholders);
    placeholderRow->setContentsMargins(0, 0, 0, 0);
    for (const char* name : kPlaceholders) {
        const QString text = QString::fromUtf8(name);
        // text is captured by value, so each lambda keeps its own placeholder after the loop moves
        // on.
        connect(addButton(text, placeholders), &QPushButton::clicked, this,
                [this, text] { insert(text); });
    }
    connect(addButton(QStringLiteral("<br>"), placeholders), &QPushButton::clicked, this,
            [this] { insert(QStringLiteral("<br>")); });
    // An empty insert replaces the selection by nothing, so this button deletes the selected text;
    // with no selection it changes nothing.
    connect(addButton(QStringLiteral("delete"), placeholders), &QPushButton::clicked, this,
            [this] { insert(QString()); });
    placeholderRow->addStretch(1);
    layout->addWidget(placeholders);

    auto* tags = new QWidget(this);
    auto* tagRow = new QHBoxLayout(tags);
    tagRow->setContentsMargins(0, 0, 0, 0);
    for (const WrapButton& b : kWrapButtons) {
        const QString prefix = QString::fromUtf8(b.prefix);
        const QString suffix = QString::fromUtf8(b.suffix);
        connect(addButton(QString::fromUtf8(b.caption), tags), &QPushButton::clicked, this,
                [this, prefix, suffix] { wrap(prefix, suffix); });
    }
    tagRow->addStretch(1);
    // Added after the stretch, so the save button sits at the right end of the tag row.
    save_ = new QPushButton(QStringLiteral("СОХРАНИТЬ"), tags);
    save_->setObjectName(QStringLiteral("saveTemplate"));
    tagRow->addWidget(save_);
    layout->addWidget(tags);

    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(QStringLiteral("templateText"));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(editor_, 1);
    connect(save_, &QPushButton::clicked, this, &TemplateEditor::saveRequested);
}

QPushButton* TemplateEditor::addButton(const QString& caption, QWidget* row) {
    auto* button = new QPushButton(caption, row);
    // Object names are "insert " plus the caption, for example "insert {title}"; the save button
    // is renamed afterwards.
    button->setObjectName(QStringLiteral("insert ") + caption);
    row->layout()->addWidget(button);
    return button;
}

void TemplateEditor::insert(const QString& text) {
    QTextCursor cursor = editor_->textCursor();
    cursor.insertText(text);
    // Writing the cursor back moves the visible caret to just after the inserted text.
    editor_->setTextCursor(cursor);
}

void TemplateEditor::wrap(const QString& prefix, const QString& suffix) {
    QTextCursor cursor = editor_->textCursor();
    // Selected line breaks come back as paragraph separators.
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    // For example, "abc" selected and H1 clicked gives "<h1>abc</h1>" with the caret after
    // "</h1>"; with no selection the empty pair is inserted at the caret.
    cursor.insertText(prefix + selected + suffix);
    editor_->setTextCursor(cursor);
}

} // namespace quorvel
