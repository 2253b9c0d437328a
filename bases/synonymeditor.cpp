/*
 * Backs the synonym-editing dialog. paravoz collects a head word's whole-word synonyms and its
 * stem pairs; the setters record the user's choice; execute, doubleClickSynonym and removeStemPair
 * apply that choice to the base. Lists are rebuilt by scanning every entry.
 */
#include "bases/synonymeditor.h"

#include "bases/listorder.h"
#include "bases/pairedits.h"
#include "engine/base/synonymbase.h"
#include "engine/lists/endings.h"

namespace quorvel {

void SynonymEditor::paravoz(const SynonymBase& base, std::string_view word) {
    if (word.empty())
        return;
    headWord_ = word;
    stem_.clear();
    stems_.clear();
    relist(base, true);

    // For a word of 6 letters whose first ending has 3, the stem is the first 3 letters. No
    // ending, or an ending as long as the word, leaves both the stem and the stem list empty.
    const std::string_view ending = firstEnding(word);
    if (!ending.empty() && ending.size() < word.size()) {
        stem_ = word.substr(0, word.size() - ending.size());
        // Both sides are tested, so an entry with equal sides is listed twice.
        for (const BaseEntryView e : base.entries()) {
            if (!e.isStem())
                continue;
            if (e.left == stem_)
                stems_.emplace_back(e.right);
            if (e.right == stem_)
                stems_.emplace_back(e.left);
        }
    }
    clearSelection();
}

void SynonymEditor::relist(const SynonymBase& base, bool wholeWordOnly) {
    synonyms_.clear();
    for (const BaseEntryView e : base.entries()) {
        if (wholeWordOnly && !e.isWholeWord())
            continue;
        // An entry with the head word on both sides adds it only once, through the right side.
        if (e.right == headWord_)
            synonyms_.emplace_back(e.left);
        else if (e.left == headWord_)
            synonyms_.emplace_back(e.right);
    }
    sortList(synonyms_);
}

void SynonymEditor::clearSelection() {
    replacement_.clear();
    selected_.clear();
}

void SynonymEditor::selectSynonym(size_t index) {
    if (index < synonyms_.size())
        selected_ = synonyms_[index];
}

void SynonymEditor::deleteSelectedPair(SynonymBase& base) {
    if (auto i = findPairHolding(base, headWord_, selected_))
        removeMovingLast(base, *i);
}

void SynonymEditor::execute(SynonymBase& base) {
    switch (action_) {
    // Without a chosen action, only the modified flag is set; the lists and the selection stay as
    // they are.
    case Action::None:
        base.setModified(true);
        return;
    case Action::Delete:
        if (selected_.empty())
            return;
        deleteSelectedPair(base);
        break;
    case Action::Replace:
        if (selected_.empty() || replacement_.empty())
            return;
        if (auto i = findPairHolding(base, headWord_, selected_)) {
            BaseEntry e = base.entry(*i).toEntry();
            // findPairHolding matches the two sides in either order. With the head word on the
            // left, the right side is replaced; otherwise the left side holds the synonym and is
            // replaced.
            if (e.left == headWord_ && e.right == selected_)
                e.right = replacement_;
            else
                e.left = replacement_;
            base.replace(*i, std::move(e));
        }
        break;
    }
    relist(base, false);
    clearSelection();
    base.setModified(true);
}

void SynonymEditor::doubleClickSynonym(SynonymBase& base) {
    // In replace mode a double click only drops the selection, but the base is still marked
    // modified.
    if (action_ == Action::Replace) {
        selected_.clear();
        base.setModified(true);
        return;
    }
    if (action_ != Action::Delete || selected_.empty())
        return;
    base.setModified(true);
    deleteSelectedPair(base);
    relist(base, true);
    clearSelection();
}

bool SynonymEditor::removeStemPair(SynonymBase& base, std::optional<size_t> selectedIndex) {
    // A stale or missing index, or an empty stem field, deletes nothing and leaves the base
    // unmarked.
    if (!selectedIndex || *selectedIndex >= stems_.size() || stem_.empty())
        return false;
    base.setModified(true);
    const auto i = findPairHolding(base, stem_, stems_[*selectedIndex], '#');
    if (!i)
        return false;
    removeMovingLast(base, *i);
    // The list entry is dropped only when a base entry was found, which keeps the list and the
    // base in step.
    stems_.erase(stems_.begin() + static_cast<std::ptrdiff_t>(*selectedIndex));
    return true;
}

} // namespace quorvel
