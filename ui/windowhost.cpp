/*
 * Adapts the engine's host interface to the main window's widgets. Any widget pointer may be null;
 * each call then does nothing or returns an empty value. Text crosses this boundary as CP1251
 * std::string and is converted to or from QString on every call. setProgressMaximum must come
 * before setProgress, since it fixes the shift both of them apply.
 */
#include "ui/windowhost.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

#include "shell/qt/qtext.h"
#include "ui/headerstrip.h"
#include "ui/tabs/synonymstab.h"

namespace quorvel {

namespace {
// Least number of milliseconds between two processEvents calls in pumpEvents.
constexpr int kPumpIntervalMs = 30;
}

WindowHost::WindowHost(const Widgets& widgets) : w_(widgets) {
    // Started here, so the first pumpEvents after construction waits a full interval.
    sincePump_.start();
}

void WindowHost::setProgressMaximum(long long max) {
    progressShift_ = 0;
    // Finds the smallest right shift that brings max into int range. For example, max =
    // 5,000,000,000 needs shift 2 (shift 1 still gives 2.5e9), so the bar's maximum is 1.25e9 and
    // every position is shifted alike, keeping the bar proportional.
    while ((max >> progressShift_) > INT32_MAX)
        ++progressShift_;
    if (w_.progress)
        w_.progress->setMaximum(static_cast<int>(max >> progressShift_));
}

void WindowHost::setProgress(long long position) {
    if (w_.progress)
        w_.progress->setValue(static_cast<int>(position >> progressShift_));
}

void WindowHost::pumpEvents() {
    // Calls closer together than the interval return at once, so the engine may call this inside
    // tight loops.
    if (sincePump_.elapsed() < kPumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    sincePump_.restart();
}

void WindowHost::setStat(Stat which, const std::string& text) {
    if (w_.synonyms)
        w_.synonyms->statLabel(which)->setText(fromCp1251(text));
}

std::string WindowHost::stat(Stat which) const {
    return w_.synonyms ? toCp1251(w_.synonyms->statLabel(which)->text()) : std::string();
}

void WindowHost::setStatusSection(int index, const std::string& text) {
    if (w_.header)
        w_.header->setSection(index, fromCp1251(text));
}

QListWidget* WindowHost::listFor(SideList list) const {
    switch (list) {
    case SideList::WordsWithoutSynonyms:
        return w_.wordsWithout;
    case SideList::WordsWithSynonyms:
        return w_.wordsWith;
    case SideList::TemplateSynonyms:
        return w_.templateSynonyms;
    case SideList::SynonymWindow:
        return w_.synonymWindow;
    }
    // Reached only for a value outside the four enumerators.
    return nullptr;
}

std::string WindowHost::sideListText(SideList list) const {
    const QListWidget* l = listFor(list);
    if (!l || l->count() == 0)
        return {};
    QStringList lines;
    for (int i = 0; i < l->count(); ++i)
        lines << l->item(i)->text();
    // Every line, the last one included, ends in CRLF; an empty or absent list yields an empty
    // string, not a lone CRLF.
    return toCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

int WindowHost::sideListLineCount(SideList list) const {
    const QListWidget* l = listFor(list);
    // An absent list counts as zero lines.
    return l ? l->count() : 0;
}

void WindowHost::appendToSideList(SideList list, const std::string& line) {
    QListWidget* l = listFor(list);
    if (!l)
        return;
    auto* item = new QListWidgetItem(fromCp1251(line));
    // The template synonyms are ticked by the user before «Слово для шаблона».
    if (list == SideList::TemplateSynonyms) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    l->addItem(item);
}

void WindowHost::clearSideList(SideList list) {
    if (QListWidget* l = listFor(list))
        l->clear();
}

} // namespace quorvel
