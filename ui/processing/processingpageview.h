#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assembly/pageelement.h"
#include "engine/page/pageslices.h"
#include "engine/util/fileio.h"

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace quorvel {

// Shows the processing page in the embedded browser and reads its form back.
// The page is shown through a copy that names its encoding; a long page's
// copy builds its slices of choices only as they come into sight, and
// reading takes the slices never built from the page.
class ProcessingPageView : public QObject {
    Q_OBJECT
  public:
    explicit ProcessingPageView(QWebEngineView* view);

    // Writes the engine's page to pageFile ("temp.html") in Windows-1251
    // and shows it. The writing and the slicing run on a worker thread
    // while the window's events go on; the browser is given the page once
    // its files are whole. Fails when the page file could not be written.
    IoError show(const QString& pageFile, std::string page);
    // Whether url shows the processing page: the file or its copy.
    bool shows(const QUrl& url) const;
    // The form's elements in page order with the user's choices (see
    // readPageForm); nothing when the browser shows no processing page.
    std::optional<std::vector<PageElement>> readForm() const;

    // Pages of fewer elements are shown as they are.
    static constexpr size_t kElementsPerSlice = 400;

  private:
    void loadingChanged(const QWebEngineLoadingInfo& load);
    void ask(const QUrl& url);

    QWebEngineView* view_;
    QTemporaryDir copyFolder_;
    QUrl pageUrl_;
    QUrl copyUrl_;
    // Shared with the worker that reads the slices never built.
    std::shared_ptr<const PageSlices> slices_;
    bool blankLoading_ = false; // a blank page has started loading and not ended
    // The page to show once the blank page's load ends.
    QUrl waiting_;
    // The page asked of the browser until it starts loading.
    QUrl asked_;
    QTimer dropCheck_;
};

// The sliced copy of a page: the first slices built, the others kept as
// markup in script blocks of their own until they come into sight.
std::string slicedPageMarkup(const PageSlices& slices, size_t builtAtStart);

} // namespace quorvel
