#pragma once

#include <QObject>

#include "web/browser/browsersettings.h"

namespace quorvel {

class BrowserController;
class HttpClient;
class MainWindow;
class ProgramTab;
class RadioTab;

// The browser extras of the main window: the browser bar with its
// bookmarks, the tabs "Интернет-радио" and "Программа", their lists and
// settings, and the update check at start-up («Искать при старте»).
class BrowserFeatures : public QObject {
    Q_OBJECT
  public:
    explicit BrowserFeatures(MainWindow* window);

    BrowserController* browser() const { return browser_; }
    RadioTab* radio() const { return radio_; }
    ProgramTab* program() const { return program_; }

  private:
    void startUp();
    void saveSettings();

    MainWindow* main_;
    HttpClient* client_;
    BrowserController* browser_;
    RadioTab* radio_;
    ProgramTab* program_;
    BrowserSettings settings_;
};

} // namespace quorvel
