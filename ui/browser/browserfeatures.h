#pragma once

#include <QObject>

#include "web/browser/browsersettings.h"

class QTabWidget;
class QWebEngineView;

namespace quorvel {

class BrowserController;
class FeatureHost;
class HttpClient;
class ProcessingController;
class ProgramTab;
class RadioTab;

// The browser extras of the main window: the browser bar with its
// bookmarks, the tabs "Интернет-радио" and "Программа", their lists and
// settings, and the update check at start-up («Искать при старте»).
class BrowserFeatures : public QObject {
    Q_OBJECT
  public:
    // The widgets the browser extras live in.
    struct Widgets {
        QWebEngineView* page = nullptr;
        QTabWidget* tabs = nullptr;
    };
    BrowserFeatures(FeatureHost& host, const Widgets& widgets, ProcessingController& processing);

    BrowserController* browser() const { return browser_; }
    RadioTab* radio() const { return radio_; }
    ProgramTab* program() const { return program_; }

  private:
    void startUp();
    void saveSettings();

    FeatureHost& host_;
    QTabWidget* tabs_;
    HttpClient* client_;
    BrowserController* browser_;
    RadioTab* radio_;
    ProgramTab* program_;
    BrowserSettings settings_;
};

} // namespace quorvel
