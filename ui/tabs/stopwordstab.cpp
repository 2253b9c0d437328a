/*
 * Builds the «Стоп-слова» tab: a sorted stop-word list with its switch and an empty edit layout,
 * and a tag group with a checklist of default tags and a text box of the user's own tag openings.
 * tagProtection reads these widgets each time it is called and turns their state into
 * TagProtectionSettings.
 */
#include "ui/tabs/stopwordstab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "engine/tagprotection.h"
#include "shell/qt/qtext.h"

namespace quorvel {

StopWordsTab::StopWordsTab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);

    auto* words = new QVBoxLayout;
    useStopWords = new QCheckBox(QStringLiteral("Исключать стоп-слова"), this);
    words->addWidget(useStopWords);
    stopWords = new QListWidget(this);
    // With sorting on, words added later keep the list sorted as they are inserted.
    stopWords->setSortingEnabled(true);
    words->addWidget(stopWords, 1);
    editLayout = new QVBoxLayout;
    words->addLayout(editLayout);
    layout->addLayout(words, 1);

    auto* tags = new QGroupBox(QStringLiteral("Игнорировать все, что между тегами"), this);
    auto* tagsLayout = new QHBoxLayout(tags);
    auto* listColumn = new QVBoxLayout;
    fromList = new QCheckBox(QStringLiteral("Из списка"), tags);
    listColumn->addWidget(fromList);
    tagList = new QListWidget(tags);
    // Each default tag is checkable and starts checked.
    for (const std::string& tag : TagProtectionSettings::defaultListTags()) {
        auto* item = new QListWidgetItem(QString::fromStdString(tag), tagList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    listColumn->addWidget(tagList);
    tagsLayout->addLayout(listColumn);

    auto* ownColumn = new QVBoxLayout;
    ownTags = new QCheckBox(QStringLiteral("Свои теги"), tags);
    ownColumn->addWidget(ownTags);
    ownTagLines = new QPlainTextEdit(tags);
    // The starting openings are "<a" and "[url", one per line.
    ownTagLines->setPlainText(QStringLiteral("<a\n[url"));
    ownColumn->addWidget(ownTagLines);
    tagsLayout->addLayout(ownColumn);
    layout->addWidget(tags, 1);
}

TagProtectionSettings StopWordsTab::tagProtection() const {
    TagProtectionSettings s;
    s.fromList = fromList->isChecked();
    s.ownTags = ownTags->isChecked();
    // Only checked tags go into listTags, in list order and converted to Windows-1251.
    for (int i = 0; i < tagList->count(); ++i)
        if (tagList->item(i)->checkState() == Qt::Checked)
            s.listTags.push_back(toCp1251(tagList->item(i)->text()));
    const QString own = ownTagLines->toPlainText();
    // Empty text leaves ownLines as it was default-built. Otherwise the text is split on line
    // breaks: "<a\n[url" gives two lines, and a trailing line break adds an empty last entry.
    if (!own.isEmpty())
        s.ownLines = toCp1251(own.split(QLatin1Char('\n')));
    return s;
}

} // namespace quorvel
