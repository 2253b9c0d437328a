#pragma once

#include <QObject>
#include <QUrl>

#include "web/browser/addresslist.h"
#include "web/browser/bookmarks.h"

class QMenu;
class QWebEngineView;

namespace quorvel {

class BookmarksWindow;
class BrowserBar;
class FeatureHost;
class ProcessingController;

// Makes the main window's page view a small web browser: the bar above it
// with the address history ("url.txt"), the bookmarks menu and window
// ("fav.txt"), and the browser mode that follows every web page the view
// shows. Leaving a processing page whose choices «Готово» has not applied
// is asked first.
class BrowserController : public QObject {
    Q_OBJECT
  public:
    BrowserController(FeatureHost& host, QWebEngineView* view, ProcessingController& processing);

    BrowserBar* bar() const { return bar_; }
    QMenu* bookmarksMenu() const { return menu_; }
    BookmarksWindow* bookmarksWindow() const { return window_; }
    const AddressList& history() const { return history_; }
    const BookmarkList& bookmarks() const { return bookmarks_; }

    // Loads "url.txt" and "fav.txt" from the data folder.
    void loadLists();

    // «Перейти»: opens the address bar's text, remembering a new address.
    void goToTypedAddress();
    void clearHistory();
    void goBack();
    void goForward();
    void reload();
    // «Добавить в закладки»: the page shown, when it is a web page.
    void bookmarkCurrentPage();
    void openBookmark(int index);
    void deleteBookmark(int index);

  private:
    bool isProcessingPage(const QUrl& url) const;
    // True when the page shown may be replaced: anything but a processing
    // page with choices not yet applied, or the user agreed to drop them.
    bool mayLeavePage();
    void pageLoaded();
    void rebuildBookmarks();
    void saveBookmarks();

    FeatureHost& host_;
    ProcessingController& processing_;
    QWebEngineView* view_;
    BrowserBar* bar_;
    QMenu* menu_;
    BookmarksWindow* window_;
    AddressList history_;
    BookmarkList bookmarks_;
    bool choicesApplied_ = false;
};

} // namespace quorvel
