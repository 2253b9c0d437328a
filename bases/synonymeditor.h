#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class SynonymBase;

// The logic of the dialog «Редактирование синонима»: the synonyms of one
// head word, deleting a pair or replacing one side of it, and deleting stem
// pairs. The dialog shows these fields and forwards its clicks here; every
// change goes to the in-memory base.
class SynonymEditor {
  public:
    // The radio group «Выбранный синоним».
    enum class Action {
        None = -1,  // nothing chosen
        Delete = 0, // «Удалить синоним»
        Replace = 1 // «Заменить на »
    };

    // `paravoz`: fills the editor for word (the word field of the «Базы»
    // tab): its whole-word synonyms, sorted, at most one per "|" entry; its
    // stem (the word without its first table ending) and the other sides
    // of the "#" entries that hold the stem. Does nothing for an empty word.
    void paravoz(const SynonymBase& base, std::string_view word);

    const std::string& headWord() const { return headWord_; }
    const std::vector<std::string>& synonyms() const { return synonyms_; }
    const std::string& stem() const { return stem_; }
    void setStem(std::string stem) { stem_ = std::move(stem); }
    const std::vector<std::string>& stems() const { return stems_; }

    // A click in the synonym list copies the entry into the selected-synonym
    // label.
    void selectSynonym(size_t index);
    const std::string& selected() const { return selected_; }
    void setSelected(std::string text) { selected_ = std::move(text); }

    const std::string& replacement() const { return replacement_; }
    void setReplacement(std::string text) { replacement_ = std::move(text); }

    Action action() const { return action_; }
    void setAction(Action action) { action_ = action; }

    // «Выполнить» is enabled exactly when a synonym is selected.
    bool canExecute() const { return !selected_.empty(); }

    // «Выполнить»: deletes the first pair of the head word and the selected
    // synonym, or writes the replacement in place of the synonym, then lists
    // the head word's synonyms again from the entries of either separator.
    void execute(SynonymBase& base);

    // Double click in the synonym list: with «Удалить синоним» deletes like
    // «Выполнить» but lists again from the "|" entries only; with
    // «Заменить на » only clears the selection.
    void doubleClickSynonym(SynonymBase& base);

    // «Удалить синоним без окончаний» (and a double click in the stem list):
    // deletes the first "#" entry that holds the stem field and the stem
    // list entry at selectedIndex, and drops that list entry. Returns true
    // when an entry was deleted.
    bool removeStemPair(SynonymBase& base, std::optional<size_t> selectedIndex);

  private:
    void deleteSelectedPair(SynonymBase& base);
    void relist(const SynonymBase& base, bool wholeWordOnly);
    void clearSelection();

    std::string headWord_;
    std::vector<std::string> synonyms_;
    std::string stem_;
    std::vector<std::string> stems_;
    std::string selected_;
    std::string replacement_;
    Action action_ = Action::Delete;
};

} // namespace quorvel
