#pragma once

#include <array>

#include "ui/services/servicewindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quorvel {

// «Генератор фраз, анкоров»: builds short phrases from one random line of
// each of the five lists A to E in a random order, optionally with the
// words of one list between two markers, and collects them without repeats.
class PhraseWindow : public ServiceWindow {
    Q_OBJECT
  public:
    explicit PhraseWindow(FeatureHost& host);

    // The lists A to E as 0 to 4.
    QPlainTextEdit* list(int index) const { return lists_[static_cast<size_t>(index)]; }
    QPlainTextEdit* resultField() const { return result_; }
    QCheckBox* surroundSwitch() const { return surround_; }
    QComboBox* surroundList() const { return surroundList_; }
    QLineEdit* openMarker() const { return open_; }
    QLineEdit* closeMarker() const { return close_; }
    QLineEdit* prefixField() const { return prefix_; }
    QLineEdit* suffixField() const { return suffix_; }
    QCheckBox* capitalizeSwitch() const { return capitalize_; }
    QProgressBar* progressBar() const { return progress_; }
    QPushButton* generateButton() const { return generate_; }

    void loadSettings() override;
    void saveSettings() override;

  public slots:
    // «Генерировать»; pressed again while it works, it stops.
    void generate();
    // «clear»: empties the result.
    void clearResult();

  private:
    WindowPosition position_ = phraseWindowPosition();
    std::array<QPlainTextEdit*, 5> lists_{};
    QPlainTextEdit* result_;
    QCheckBox* surround_;
    QComboBox* surroundList_;
    QLineEdit* open_;
    QLineEdit* close_;
    QLineEdit* prefix_;
    QLineEdit* suffix_;
    QCheckBox* capitalize_;
    QPushButton* generate_;
    QProgressBar* progress_;
    bool working_ = false;
    bool stopRequested_ = false;
};

} // namespace quorvel
