#pragma once

#include <QTemporaryDir>
#include <QUrl>
#include <optional>
#include <vector>

#include "engine/assembly/pageelement.h"
#include "engine/page/pageslices.h"

class QWebEngineView;

namespace quorvel {

// Shows the processing page in the embedded browser and reads its form back.
// A long page is shown through a copy whose slices of choices are built only
// as they come into sight; reading takes the slices never built from the page.
class ProcessingPageView {
  public:
    explicit ProcessingPageView(QWebEngineView* view);

    // Shows the page file (the one "temp.html" holds).
    void show(const QString& pageFile);
    // Whether url shows the processing page: the file or its sliced copy.
    bool shows(const QUrl& url) const;
    // The form's elements in page order with the user's choices (see
    // readPageForm); nothing when the browser shows no processing page.
    std::optional<std::vector<PageElement>> readForm() const;

    // Pages of fewer elements are shown as they are.
    static constexpr size_t kElementsPerSlice = 400;

  private:
    QWebEngineView* view_;
    QTemporaryDir copyFolder_;
    QUrl pageUrl_;
    QUrl slicedUrl_;
    std::optional<PageSlices> slices_;
};

// The sliced copy of a page: the first slices built, the others kept as
// markup in script blocks of their own until they come into sight.
std::string slicedPageMarkup(const PageSlices& slices, size_t builtAtStart);

} // namespace quorvel
