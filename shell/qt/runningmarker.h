#pragma once

#include <QString>

namespace quorvel {

// The per-user "running" marker: 1 while a copy of the program runs, 0 after
// a clean end. A marker left at 1 tells the next start that the last run
// did not end cleanly (or that another copy is running).
class RunningMarker {
  public:
    // The marker file in the user's configuration folder.
    static QString defaultPath();

    explicit RunningMarker(QString path) : path_(std::move(path)) {}

    // True when the marker says a copy is running; otherwise sets it to 1.
    bool checkAndSet();
    // Sets the marker to 0 (clean end).
    void clear();

  private:
    int read() const;
    void write(int value);

    QString path_;
};

} // namespace quorvel
