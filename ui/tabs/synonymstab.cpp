/*
 * Builds the synonym tab in three parts: the option switches; a middle column with phrase
 * combinations, the search and replace lists and the template characters; and the statistics with
 * stretch 1. Each part is built by its own method, which fills the member widgets. resetStats puts
 * the statistics back to zero and runs once during construction.
 */
#include "ui/tabs/synonymstab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The option boxes fill columns of this many rows: the tab stays low enough
// for the text and the page to have most of the window.
constexpr int kOptionRows = 5;

// Each template character field takes one character, 28 pixels wide.
QLineEdit* templateCharField(QWidget* parent, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setMaxLength(1);
    field->setFixedWidth(28);
    field->setToolTip(QStringLiteral("Введите нужный символ"));
    return field;
}

} // namespace

SynonymsTab::SynonymsTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildOptions());

    auto* more = new QVBoxLayout;
    more->setSpacing(2);
    more->addWidget(buildCombinations());
    more->addLayout(buildLists());
    more->addWidget(buildTemplateChars());
    more->addStretch(1);
    layout->addLayout(more);

    layout->addWidget(buildStats(), 1);
}

// «Параметры обработки»: the switches, in columns of kOptionRows.
QGroupBox* SynonymsTab::buildOptions() {
    auto* options = new QGroupBox(QStringLiteral("Параметры обработки"), this);
    auto* optionsLayout = new QGridLayout(options);
    optionsLayout->setVerticalSpacing(2);
    // cell counts the boxes; box number n goes to row n % 5 and column n / 5.
    int cell = 0;
    auto check = [&](const QString& caption, bool on) {
        auto* box = new QCheckBox(caption, options);
        box->setChecked(on);
        // For example, simpleReplace is box 5 and goes to row 0, column 1, and keepFunctionWords
        // is box 11 and goes to row 1, column 2. The twelve boxes fill two columns and two rows of
        // a third.
        optionsLayout->addWidget(box, cell % kOptionRows, cell / kOptionRows);
        ++cell;
        return box;
    };
    numbers = check(QStringLiteral("Синонимизировать числа"), true);
    manualChoice = check(QStringLiteral("Ручной выбор синонимов"), false);
    rememberChosen = check(QStringLiteral("Помнить выбранные"), false);
    shortWords = check(QStringLiteral("Обрабатывать слова менеее 3 символов"), true);
    collectChosen = check(QStringLiteral("Отбирать выбранные в sup.txt"), false);
    simpleReplace = check(QStringLiteral("Простая замена"), true);
    morpho = check(QStringLiteral("Морфо"), true);
    highlight = check(QStringLiteral("Выделять синонимы"), false);
    dropLineBreaks = check(QStringLiteral("Убирать переводы строки"), false);
    swap = check(QStringLiteral("Обмен"), true);
    realForms = check(QStringLiteral("Только настоящие словоформы"), true);
    keepFunctionWords = check(QStringLiteral("Не заменять служебные слова"), true);
    optionsLayout->setRowStretch(kOptionRows, 1); // rows stay together at the top
    return options;
}

// «Обрабатывать сочетания (медленно)»: two- and three-word phrases.
QGroupBox* SynonymsTab::buildCombinations() {
    auto* combos = new QGroupBox(QStringLiteral("Обрабатывать сочетания (медленно)"), this);
    auto* combosLayout = new QHBoxLayout(combos);
    twoWords = new QCheckBox(QStringLiteral("из двух слов "), combos);
    threeWords = new QCheckBox(QStringLiteral("из трех слов "), combos);
    twoWords->setChecked(true);
    threeWords->setChecked(true);
    combosLayout->addWidget(twoWords);
    combosLayout->addWidget(threeWords);
    return combos;
}

// «Искать:» and «Заменять слова:».
QFormLayout* SynonymsTab::buildLists() {
    auto* lists = new QFormLayout;
    findCount = new QComboBox(this);
    // The index order is the meaning: 0 is all synonyms, 1 to 5 are that many synonyms, and 6 is
    // 50 %.
    findCount->addItems({QStringLiteral("все синонимы"), QStringLiteral("один синоним"),
                         QStringLiteral("два синонима"), QStringLiteral("три синонима"),
                         QStringLiteral("четыре синонима"), QStringLiteral("пять синонимов"),
                         QStringLiteral("50 % из возможных")});
    replaceStep = new QComboBox(this);
    // Index 0 replaces every word it can, 1 to 6 skip that many words between replacements, and 7
    // is a random number.
    replaceStep->addItems({QStringLiteral("все из возможных"), QStringLiteral("через один"),
                           QStringLiteral("через два"), QStringLiteral("через три"),
                           QStringLiteral("через четыре"), QStringLiteral("через пять"),
                           QStringLiteral("через шесть"), QStringLiteral("случайное число")});
    lists->addRow(QStringLiteral("Искать:"), findCount);
    lists->addRow(QStringLiteral("Заменять слова:"), replaceStep);
    return lists;
}

// «Шаблон для размножения»: the three template characters.
QGroupBox* SynonymsTab::buildTemplateChars() {
    auto* templ = new QGroupBox(QStringLiteral("Шаблон для размножения"), this);
    auto* templLayout = new QHBoxLayout(templ);
    // The template characters start as "{", "|" and "}", the usual spin-syntax markers.
    templateOpen = templateCharField(templ, QStringLiteral("{"));
    templateSep = templateCharField(templ, QStringLiteral("|"));
    templateClose = templateCharField(templ, QStringLiteral("}"));
    templLayout->addWidget(templateOpen);
    templLayout->addWidget(new QLabel(QStringLiteral("синоним1"), templ));
    templLayout->addWidget(templateSep);
    templLayout->addWidget(new QLabel(QStringLiteral("синоним2"), templ));
    templLayout->addWidget(templateClose);
    return templ;
}

// «Статистика»: the figures of the last run.
QGroupBox* SynonymsTab::buildStats() {
    auto* stats = new QGroupBox(QStringLiteral("Статистика"), this);
    auto* statsLayout = new QFormLayout(stats);
    statsLayout->setVerticalSpacing(0);
    const QString captions[7] = {QStringLiteral("Символов до обработки (без пробелов)"),
                                 QStringLiteral("Символов после обработки (без пробелов)"),
                                 QStringLiteral("Всего слов в тексте"),
                                 QStringLiteral("Найдено слов с синонимами"),
                                 QStringLiteral("Заменено синонимов в тексте"),
                                 QStringLiteral("Отличие текста до/после обработки"),
                                 QStringLiteral("С помощью функции обмена, обменял слов")};
    // stats_[i] holds the value of the caption at index i, so the captions stay in the order of
    // stats_.
    for (int i = 0; i < 7; ++i) {
        stats_[i] = new QLabel(stats);
        statsLayout->addRow(captions[i], stats_[i]);
    }
    uniqueness = new QLabel(stats);
    // Form rows follow the caption order, so the uniqueness row goes directly below the row at
    // index Stat::Difference, and every row after it moves down by one.
    statsLayout->insertRow(static_cast<int>(Stat::Difference) + 1,
                           QStringLiteral("Уникальность по шинглам"), uniqueness);
    // The statistics start at zero when the tab is built.
    resetStats();
    return stats;
}

// The labels are first all set to "0". Then the difference label is set to "0/0", a pair of
// numbers, and uniqueness is set back to "0" as well.
void SynonymsTab::resetStats() {
    for (QLabel* label : stats_)
        label->setText(QStringLiteral("0"));
    statLabel(Stat::Difference)->setText(QStringLiteral("0/0"));
    uniqueness->setText(QStringLiteral("0"));
}

} // namespace quorvel
