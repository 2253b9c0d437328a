/*
 * Joins the bar, the bookmarks menu and window, and the processing controller to one web view. Bar
 * clicks reach goToTypedAddress, goBack, goForward or reload, and each of these asks mayLeavePage
 * before the view moves. pageLoaded then updates the buttons, the address text and the processing
 * mode from whatever page actually loaded. The address history and the bookmarks are saved to the
 * data folder after each change. The bookmarks menu and window are always rebuilt together from
 * the same list, and choicesApplied_ is cleared when a processing page loads and set when
 * processing assembles its result.
 */
#include "ui/browser/browsercontroller.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "shell/datafolder.h"
#include "shell/qt/qtext.h"
#include "ui/browser/bookmarkswindow.h"
#include "ui/browser/browserbar.h"
#include "ui/featurehost.h"
#include "ui/processing/processingcontroller.h"
#include "ui/usermessages.h"

namespace quorvel {
namespace {

// The fixed items of the bookmarks menu before the bookmarks.
constexpr int kFixedMenuItems = 3;

} // namespace

// The bar is parented to the view's parent and the window to the host window, so Qt deletes them
// with those widgets; the menu belongs to the bar.
BrowserController::BrowserController(FeatureHost& host, QWebEngineView* view,
                                     ProcessingController& processing)
    : QObject(host.window()), host_(host), processing_(processing), view_(view),
      bar_(new BrowserBar(view_->parentWidget())), menu_(new QMenu(bar_)),
      window_(new BookmarksWindow(host.window())) {
    setObjectName(QStringLiteral("browserController"));
    // The bar goes right above the page view, in the view's own column.
    if (auto* column = qobject_cast<QBoxLayout*>(view_->parentWidget()->layout()))
        column->insertWidget(column->indexOf(view_), bar_);

    connect(bar_->go, &QPushButton::clicked, this, &BrowserController::goToTypedAddress);
    connect(bar_->address->lineEdit(), &QLineEdit::returnPressed, this,
            &BrowserController::goToTypedAddress);
    connect(bar_->clearList, &QToolButton::clicked, this, &BrowserController::clearHistory);
    connect(bar_->reload, &QPushButton::clicked, this, &BrowserController::reload);
    connect(bar_->back, &QPushButton::clicked, this, &BrowserController::goBack);
    connect(bar_->forward, &QPushButton::clicked, this, &BrowserController::goForward);
    // The menu pops up at the mouse pointer rather than under the button.
    connect(bar_->bookmarks, &QPushButton::clicked, this, [this] { menu_->popup(QCursor::pos()); });

    // Whenever the page's Back or Forward action changes, the matching button is read again from
    // the view's history.
    connect(view_->pageAction(QWebEnginePage::Back), &QAction::changed, this,
            [this] { bar_->back->setEnabled(view_->history()->canGoBack()); });
    connect(view_->pageAction(QWebEnginePage::Forward), &QAction::changed, this,
            [this] { bar_->forward->setEnabled(view_->history()->canGoForward()); });
    connect(view_, &QWebEngineView::loadFinished, this, &BrowserController::pageLoaded);
    // Load progress goes to the status bar only for ordinary pages.
    connect(view_, &QWebEngineView::loadProgress, this, [this](int percent) {
        if (isProcessingPage(view_->url()))
            return; // the run reports its own progress
        host_.setProgressPercent(percent);
    });
    // The address of a hovered link goes straight to the host's status text.
    connect(view_->page(), &QWebEnginePage::linkHovered, &host_, &FeatureHost::setStatusText);
    // Once processing has assembled its result, the choices count as applied, so mayLeavePage no
    // longer asks the user.
    connect(&processing_, &ProcessingController::resultAssembled, this,
            [this] { choicesApplied_ = true; });

    connect(window_, &BookmarksWindow::deleteRequested, this, &BrowserController::deleteBookmark);
    // The fixed menu items exist from the start, before loadLists has read any bookmarks.
    rebuildBookmarks();
}

// A failed load only shows the error and goes on, so the address box and menu still get whatever
// each list holds afterwards.
void BrowserController::loadLists() {
    if (IoError e = history_.load(host_.data().file("url.txt")); e.failed())
        host_.showIoError(e);
    bar_->address->clear();
    bar_->address->addItems(history_.displayTexts());
    // Index -1 leaves the edit field empty instead of showing the first remembered address.
    bar_->address->setCurrentIndex(-1);
    if (IoError e = bookmarks_.load(host_.data().file("fav.txt")); e.failed())
        host_.showIoError(e);
    rebuildBookmarks();
}

bool BrowserController::isProcessingPage(const QUrl& url) const {
    return processing_.showsProcessingPage(url);
}

bool BrowserController::mayLeavePage() {
    if (!host_.engineIdle())
        return false; // a run is writing the page
    // The user is asked only when all of these hold: the processing-page mode is on, the choices
    // are unapplied, and the view shows the processing page. Every other case may leave without
    // asking.
    if (processing_.browserMode() != BrowserMode::ProcessingPage || choicesApplied_ ||
        !isProcessingPage(view_->url()))
        return true;
    return host_.messages().confirm(
        host_.window(), QStringLiteral("Выбранные синонимы ещё не применены кнопкой «Готово». "
                                       "Уйти со страницы обработки? Выбор будет потерян."));
}

void BrowserController::goToTypedAddress() {
    const QString typed = bar_->address->currentText();
    // fromTyped returns an empty URL for text it does not accept. Blank text is ignored silently;
    // any other text gets the warning.
    const QUrl url = AddressList::fromTyped(typed);
    if (url.isEmpty()) {
        if (!typed.trimmed().isEmpty())
            host_.messages().warning(
                host_.window(), QStringLiteral("«%1» — не адрес веб-страницы. Нужен адрес вида "
                                               "http://сайт/ или https://сайт/.")
                                    .arg(typed.trimmed()));
        return;
    }
    // The page check comes after validation, so an unusable address never raises the question
    // about dropping choices.
    if (!mayLeavePage())
        return;
    // The typed text is replaced by the display form of the accepted URL before loading starts.
    bar_->address->setEditText(AddressList::displayText(url));
    // The processing controller hears of the web page before loading starts; pageLoaded tells it
    // again once the page is shown.
    processing_.webPageOpened();
    view_->setUrl(url);
    // The combo box item and the save to "url.txt" happen only when add reports a new address; a
    // repeated address changes nothing.
    if (history_.add(url)) {
        bar_->address->addItem(AddressList::displayText(url));
        if (IoError e = history_.save(host_.data().file("url.txt")); e.failed())
            host_.showIoError(e);
    }
}

// The empty list is written to "url.txt" at once. The view's own back and forward history is left
// as it is.
void BrowserController::clearHistory() {
    history_.clear();
    bar_->address->clear();
    if (IoError e = history_.save(host_.data().file("url.txt")); e.failed())
        host_.showIoError(e);
}

// The view's history is checked first, so the leave-page question only comes up when the view can
// actually go back.
void BrowserController::goBack() {
    if (view_->history()->canGoBack() && mayLeavePage())
        view_->back();
}

void BrowserController::goForward() {
    if (view_->history()->canGoForward() && mayLeavePage())
        view_->forward();
}

void BrowserController::reload() {
    if (mayLeavePage())
        view_->reload();
}

// The mode follows the page actually shown, whichever way it came: the
// address bar, a bookmark, a link, back or forward.
void BrowserController::pageLoaded() {
    const QUrl url = view_->url();
    // The buttons are read again here as well, because a load can change the history.
    bar_->back->setEnabled(view_->history()->canGoBack());
    bar_->forward->setEnabled(view_->history()->canGoForward());
    // A processing page only resets its choices to unapplied. The early return keeps webPageOpened
    // from switching the mode away from processing.
    if (isProcessingPage(url)) {
        // The processing commands note the page themselves.
        choicesApplied_ = false;
        return;
    }
    // Empty and about:blank loads leave both the mode and the address text unchanged.
    if (url.isEmpty() || url.toString() == QLatin1String("about:blank"))
        return;
    processing_.webPageOpened();
    if (!url.toString().contains(QLatin1String("file://"), Qt::CaseInsensitive))
        bar_->address->setEditText(AddressList::displayText(url));
}

void BrowserController::bookmarkCurrentPage() {
    const QUrl url = view_->url();
    if (!bookmarks_.add(view_->title(), url))
        return; // only web pages are bookmarked
    // The menu and window are rebuilt before saving, so a failed save still leaves the new
    // bookmark in memory and on screen.
    rebuildBookmarks();
    saveBookmarks();
}

// Out-of-range indices are ignored. A bookmark is opened through the address box and
// goToTypedAddress, so it gets the same validation, leave-page question and history entry as a
// typed address.
void BrowserController::openBookmark(int index) {
    if (index < 0 || index >= bookmarks_.size())
        return;
    bar_->address->setEditText(AddressList::displayText(bookmarks_.items()[index].address));
    goToTypedAddress();
}

// Rows from the window match list indices because rebuildBookmarks builds the window's lines in
// list order.
void BrowserController::deleteBookmark(int index) {
    if (index < 0 || index >= bookmarks_.size())
        return;
    bookmarks_.removeAt(index);
    rebuildBookmarks();
    saveBookmarks();
}

// The menu: «Добавить в закладки», «Редактировать», a separator, then one
// item per bookmark; the window lists the same bookmarks.
void BrowserController::rebuildBookmarks() {
    // Everything is built again from scratch, so menu positions and bookmark indices cannot drift
    // apart.
    menu_->clear();
    connect(menu_->addAction(QStringLiteral("Добавить в закладки")), &QAction::triggered, this,
            &BrowserController::bookmarkCurrentPage);
    connect(menu_->addAction(QStringLiteral("Редактировать")), &QAction::triggered, window_,
            &BookmarksWindow::reveal);
    menu_->addSeparator();
    QStringList lines;
    for (int i = 0; i < bookmarks_.size(); ++i) {
        const Bookmark& b = bookmarks_.items()[i];
        // Each lambda captures the index i at build time, so every change to the list must be
        // followed by a rebuild, as add and delete both do.
        connect(menu_->addAction(b.menuCaption()), &QAction::triggered, this,
                [this, i] { openBookmark(i); });
        // Window line format: a bookmark titled "News" becomes "News | " followed by the address's
        // display text.
        lines << b.title + QStringLiteral(" | ") + AddressList::displayText(b.address);
    }
    // The two commands and the separator are three actions, so for example two bookmarks give five
    // actions in the menu.
    Q_ASSERT(menu_->actions().size() == kFixedMenuItems + bookmarks_.size());
    window_->setLines(lines);
}

void BrowserController::saveBookmarks() {
    if (IoError e = bookmarks_.save(host_.data().file("fav.txt")); e.failed())
        host_.showIoError(e);
}

} // namespace quorvel
