#include "ui/processing/processingpageview.h"

#include <QWebEngineView>

#include "engine/assembly/pagereader.h"
#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "ui/pageformreader.h"

namespace quorvel {
namespace {

// Enough slices to fill the first screen before any script runs.
constexpr size_t kBuiltAtStart = 2;
constexpr int kLinePixels = 24;
constexpr int kElementsPerLine = 16;

// Builds a slice's controls once it comes within a screen of the view. The
// space held for it before is a guess; scroll anchoring keeps the view still.
const char* const kBuildScript = R"JS(<script>
(function () {
  function build(slice) {
    slice.innerHTML = document.getElementById("quorvel-slice-" + slice.dataset.k).text;
    slice.dataset.built = "1";
    slice.style.height = "";
  }
  var watch = new IntersectionObserver(function (seen) {
    seen.forEach(function (s) {
      if (s.isIntersecting && !s.target.dataset.built) {
        watch.unobserve(s.target);
        build(s.target);
      }
    });
  }, {rootMargin: "100% 0px"});
  document.querySelectorAll("div.quorvel-slice:not([data-built])").forEach(function (slice) {
    watch.observe(slice);
  });
})();
</script>)JS";

// The height a slice's lines take, guessed from its line breaks and elements.
int guessedHeight(const std::string& slice) {
    size_t breaks = 0, elements = 0;
    for (size_t at = slice.find('<'); at != std::string::npos; at = slice.find('<', at + 1)) {
        const char c = static_cast<char>(slice.size() > at + 1 ? slice[at + 1] | 0x20 : 0);
        breaks += c == 'b';
        elements += c == 'i' || c == 's';
    }
    return static_cast<int>(breaks + elements / kElementsPerLine + 1) * kLinePixels;
}

} // namespace

std::string slicedPageMarkup(const PageSlices& slices, size_t builtAtStart) {
    std::string out = slices.head;
    for (size_t k = 0; k < slices.slices.size(); ++k) {
        const std::string& slice = slices.slices[k];
        out += "<div class=\"quorvel-slice\" data-k=\"" + std::to_string(k) + "\"";
        if (k < builtAtStart)
            out += " data-built=\"1\">" + slice;
        else
            out += " style=\"height:" + std::to_string(guessedHeight(slice)) + "px\">";
        out += "</div>";
    }
    for (size_t k = builtAtStart; k < slices.slices.size(); ++k)
        out += "<script type=\"text/x-page-slice\" id=\"quorvel-slice-" + std::to_string(k) +
               "\">" + slices.slices[k] + "</script>";
    out += kBuildScript;
    out += slices.tail;
    return out;
}

ProcessingPageView::ProcessingPageView(QWebEngineView* view) : view_(view) {}

void ProcessingPageView::show(const QString& pageFile) {
    pageUrl_ = QUrl::fromLocalFile(pageFile);
    slices_.reset();
    std::string page;
    if (!readFile(toPath(pageFile), page).failed() && copyFolder_.isValid()) {
        slices_ = slicePage(page, kElementsPerSlice);
        if (slices_ && slices_->slices.size() <= kBuiltAtStart)
            slices_.reset(); // short enough to show whole
    }
    if (slices_) {
        const QString copy = copyFolder_.filePath(QStringLiteral("page.html"));
        if (writeFileAtomically(toPath(copy), slicedPageMarkup(*slices_, kBuiltAtStart)).failed())
            slices_.reset();
        else
            slicedUrl_ = QUrl::fromLocalFile(copy);
    }
    view_->setUrl(slices_ ? slicedUrl_ : pageUrl_);
}

bool ProcessingPageView::shows(const QUrl& url) const {
    return url == pageUrl_ || (slices_ && url == slicedUrl_);
}

std::optional<std::vector<PageElement>> ProcessingPageView::readForm() const {
    const bool sliced = slices_ && view_->url() == slicedUrl_;
    return readPageForm(
        view_->page(), [this, sliced](size_t k) -> std::optional<std::vector<PageElement>> {
            if (!sliced || k >= slices_->slices.size())
                return std::nullopt;
            return readPageElements(slices_->head + slices_->slices[k] + slices_->tail);
        });
}

} // namespace quorvel
