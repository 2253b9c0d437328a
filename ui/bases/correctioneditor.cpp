/*
 * Builds the correction-list editor, which starts hidden. It holds a four-page tab widget, where
 * each page appends one line to a correction list through appendCorrection, plus a known-form
 * search, a junk-list dedup and a checkbox bound to the engine's junkFilter option. The widgets of
 * each page are recorded in tabWidgets_, indexed by the integer value of CorrectionTab, and append
 * and the field accessors read them from there. Every line edit uses this object as its event
 * filter, which turns a double click into a clipboard copy or paste. Field text goes through
 * toCp1251 before reaching the list functions, and failures go to showIoError.
 */
#include "ui/bases/correctioneditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "engine/engine.h"
#include "shell/qt/qtext.h"
#include "ui/featurehost.h"
#include "ui/tabs/basestab.h"
#include "ui/usermessages.h"

namespace quorvel {

CorrectionEditor::CorrectionEditor(FeatureHost& host, BasesTab* tab) : QWidget(tab), host_(host) {
    setObjectName(QStringLiteral("correctionEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);
    // {} is an empty string, so that heading or label is skipped: the first two pages get a
    // heading with unlabelled fields, and the last two get field labels with no heading.
    addTab(CorrectionTab::Junk, QStringLiteral("Удалить"),
           QStringLiteral("Маска, какую надо искать и удалять"), {}, {});
    addTab(CorrectionTab::Fix, QStringLiteral("Найти, заменить"),
           QStringLiteral("Неправильные склонения, найти и заменить на правильные"), {}, {});
    addTab(CorrectionTab::LeftBan, QStringLiteral("Del left"), {},
           QStringLiteral("Левое слово-ключ"), QStringLiteral("Неправильное слово с"));
    addTab(CorrectionTab::RightBan, QStringLiteral("Del right"), {},
           QStringLiteral("Неправильное слово с"), QStringLiteral("Правое слово-ключ"));

    auto* known = new QHBoxLayout;
    known->addWidget(new QLabel(QStringLiteral("sin.txt"), this));
    knownForm_ = new QLineEdit(this);
    // Filtered so that a double click copies this field's text to the clipboard.
    knownForm_->installEventFilter(this);
    known->addWidget(knownForm_, 1);
    knownFormSearch_ = new QPushButton(QStringLiteral("Поиск"), this);
    known->addWidget(knownFormSearch_);
    layout->addLayout(known);

    auto* junk = new QHBoxLayout;
    junkFilter_ = new QCheckBox(QStringLiteral("Автоотсев мусора"), this);
    // Set before the toggled connection is made, so the initial state is not written back to the
    // engine.
    junkFilter_->setChecked(host.engine().options().junkFilter);
    junkRepeats_ = new QPushButton(QStringLiteral("Убрать повторы в мусоре"), this);
    junk->addWidget(junkFilter_);
    junk->addWidget(junkRepeats_);
    junk->addStretch(1);
    layout->addLayout(junk);

    tab->toolsLayout->addWidget(this);
    // Stays hidden until reveal is called.
    hide(); // until its code word is searched for

    connect(knownFormSearch_, &QPushButton::clicked, this, &CorrectionEditor::searchKnownForms);
    connect(knownForm_, &QLineEdit::returnPressed, this, &CorrectionEditor::searchKnownForms);
    connect(junkRepeats_, &QPushButton::clicked, this, &CorrectionEditor::removeJunkRepeats);
    // Copies the whole options, changes only junkFilter and writes them back, so every other
    // option is kept.
    connect(junkFilter_, &QCheckBox::toggled, this, [this](bool on) {
        ProcessingOptions options = host_.engine().options();
        options.junkFilter = on;
        host_.engine().setOptions(std::move(options));
    });
}

void CorrectionEditor::addTab(CorrectionTab t, const QString& title, const QString& heading,
                              const QString& firstLabel, const QString& secondLabel) {
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    if (!heading.isEmpty())
        layout->addWidget(new QLabel(heading, page));
    // Indexes a fixed array of four, so each CorrectionTab value must lie between 0 and 3.
    TabWidgets& w = tabWidgets_[static_cast<int>(t)];
    // Adds a label only when one is given, and installs the double-click filter on every field.
    auto field = [&](const QString& label) {
        if (!label.isEmpty())
            layout->addWidget(new QLabel(label, page));
        auto* edit = new QLineEdit(page);
        edit->installEventFilter(this);
        layout->addWidget(edit);
        return edit;
    };
    w.first = field(firstLabel);
    // The Junk page has one field; its second pointer stays null, and append checks for that.
    if (t != CorrectionTab::Junk)
        w.second = field(secondLabel);
    w.add = new QPushButton(QStringLiteral("Добавить"), page);
    layout->addWidget(w.add, 0, Qt::AlignLeft);
    layout->addStretch(1);
    tabs_->addTab(page, title);
    // t is captured by value, so each «Добавить» appends to its own page's list.
    connect(w.add, &QPushButton::clicked, this, [this, t] { append(t); });
}

QLineEdit* CorrectionEditor::firstField(CorrectionTab t) const {
    return tab(t).first;
}
QLineEdit* CorrectionEditor::secondField(CorrectionTab t) const {
    return tab(t).second;
}
QPushButton* CorrectionEditor::addButton(CorrectionTab t) const {
    return tab(t).add;
}

void CorrectionEditor::reveal() {
    show();
}

void CorrectionEditor::append(CorrectionTab t) {
    const TabWidgets& w = tab(t);
    // For the single-field page an empty string is passed as the second part.
    const CorrectionAppend result =
        appendCorrection(host_.engine().dataFolder(), t, toCp1251(w.first->text()),
                         w.second ? toCp1251(w.second->text()) : std::string());
    // Success shows nothing; only a failure is reported.
    if (result.error.failed())
        host_.showIoError(result.error);
}

void CorrectionEditor::searchKnownForms() {
    const KnownFormSearch result =
        quorvel::searchKnownForms(host_.engine().dataFolder(), toCp1251(knownForm_->text()));
    if (result.error.failed()) {
        host_.showIoError(result.error);
        return;
    }
    if (const std::string message = result.message(); !message.empty())
        host_.messages().information(host_.window(), fromCp1251(message));
}

void CorrectionEditor::removeJunkRepeats() {
    // On failure the engine's junk endings stay as they were.
    const JunkDedupResult result = quorvel::removeJunkRepeats(host_.engine().dataFolder());
    if (result.error.failed()) {
        host_.showIoError(result.error);
        return;
    }
    // The pass works with the cleaned list from now on.
    host_.engine().setJunkEndings(result.keptLines);
    host_.messages().information(host_.window(), fromCp1251(result.message()));
}

bool CorrectionEditor::eventFilter(QObject* watched, QEvent* event) {
    // Events other than a double click go through the normal filtering.
    if (event->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Only line edits are given this filter; any other object gets the event unhandled.
    if (!field)
        return false;
    // The known-form field copies its text out; every other field has all its text replaced by the
    // clipboard.
    if (field == knownForm_)
        QApplication::clipboard()->setText(field->text());
    else
        field->setText(QApplication::clipboard()->text());
    // Consuming the double click stops the line edit's own word selection.
    return true;
}

} // namespace quorvel
