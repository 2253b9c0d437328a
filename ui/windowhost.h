#pragma once

#include <QElapsedTimer>

#include "engine/host.h"

class QLabel;
class QListWidget;
class QProgressBar;

namespace quorvel {

class HeaderStrip;
class SynonymsTab;

// The main window's side of the engine: progress bar, statistics labels,
// header strip and side lists, and an event pump that lets the window
// breathe every few milliseconds during long work.
class WindowHost : public EngineHost {
  public:
    struct Widgets {
        QProgressBar* progress = nullptr;
        SynonymsTab* synonyms = nullptr;
        HeaderStrip* header = nullptr;
        QListWidget* wordsWithout = nullptr;
        QListWidget* wordsWith = nullptr;
        QListWidget* templateSynonyms = nullptr;
        QListWidget* synonymWindow = nullptr;
    };
    explicit WindowHost(const Widgets& widgets);

    void setProgressMaximum(long long max) override;
    void setProgress(long long position) override;
    void pumpEvents() override;
    void setStat(Stat which, const std::string& text) override;
    std::string stat(Stat which) const override;
    void setStatusSection(int index, const std::string& text) override;
    std::string sideListText(SideList list) const override;
    int sideListLineCount(SideList list) const override;
    void appendToSideList(SideList list, const std::string& line) override;
    void clearSideList(SideList list) override;

  private:
    QListWidget* listFor(SideList list) const;

    Widgets w_;
    QElapsedTimer sincePump_;
    // Progress is kept in ints for the bar; large texts are scaled down.
    int progressShift_ = 0;
};

} // namespace quorvel
