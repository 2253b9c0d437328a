#include "ui/processing/processingpageview.h"

#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "engine/assembly/pagereader.h"
#include "engine/page/processingrun.h"
#include "engine/util/fileio.h"
#include "shell/qt/qtext.h"
#include "ui/offthread.h"
#include "ui/pageformreader.h"

namespace quorvel {
namespace {

// Enough slices to fill the first screen before any script runs.
constexpr size_t kBuiltAtStart = 2;
constexpr int kLinePixels = 24;
constexpr int kElementsPerLine = 16;
// How long a page asked for may take to start loading after a blank page's
// load ended before it counts as dropped.
constexpr int kDropCheckMs = 1000;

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

bool isBlank(const QUrl& url) {
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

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

ProcessingPageView::ProcessingPageView(QWebEngineView* view) : view_(view) {
    dropCheck_.setSingleShot(true);
    dropCheck_.setInterval(kDropCheckMs);
    connect(&dropCheck_, &QTimer::timeout, this, [this] {
        if (!asked_.isEmpty())
            view_->setUrl(std::exchange(asked_, QUrl()));
    });
    connect(view_->page(), &QWebEnginePage::loadingChanged, this,
            &ProcessingPageView::loadingChanged);
}

namespace {

// The page file does not name its encoding, and the browser guesses it
// from the text, wrongly for some short ones: the copy shown names it.
constexpr std::string_view kEncodingMark = "<meta charset=\"windows-1251\">";

// The page's files as the worker leaves them.
struct WrittenPage {
    IoError error;                            // the page file could not be written
    bool copied = false;                      // the copy to show is written
    std::shared_ptr<const PageSlices> slices; // the copy's slices, for a long page
};

WrittenPage writePage(const std::string& pageFile, const std::string& copyFile,
                      const std::string& page) {
    WrittenPage out;
    const std::string bytes = pageFileBytes(page);
    if (out.error = writeFileAtomically(pageFile, bytes); out.error.failed())
        return out;
    if (copyFile.empty())
        return out;
    auto slices = slicePage(bytes, ProcessingPageView::kElementsPerSlice);
    if (slices && slices->slices.size() <= kBuiltAtStart)
        slices.reset(); // short enough to show whole
    const std::string copy =
        std::string(kEncodingMark) + (slices ? slicedPageMarkup(*slices, kBuiltAtStart) : bytes);
    if (writeFileAtomically(copyFile, copy).failed())
        return out;
    out.copied = true;
    if (slices)
        out.slices = std::make_shared<const PageSlices>(std::move(*slices));
    return out;
}

} // namespace

IoError ProcessingPageView::show(const QString& pageFile, std::string page) {
    const QString copy =
        copyFolder_.isValid() ? copyFolder_.filePath(QStringLiteral("page.html")) : QString();
    WrittenPage written =
        runOffThread([pageFile = toPath(pageFile), copyFile = toPath(copy),
                      page = std::make_shared<const std::string>(std::move(page))] {
            return writePage(pageFile, copyFile, *page);
        });
    if (written.error.failed())
        return written.error;
    pageUrl_ = QUrl::fromLocalFile(pageFile);
    copyUrl_ = written.copied ? QUrl::fromLocalFile(copy) : QUrl();
    slices_ = std::move(written.slices);
    const QUrl shown = written.copied ? copyUrl_ : pageUrl_;
    if (blankLoading_)
        waiting_ = shown;
    else
        ask(shown);
    return {};
}

// A blank page that is still loading when another is asked for can finish
// in its place and drop the request: the page waits for a blank page's load
// to end, and is asked for again if one that was not seen starting ends
// before the page starts loading.
void ProcessingPageView::loadingChanged(const QWebEngineLoadingInfo& load) {
    if (load.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        blankLoading_ = isBlank(load.url());
        if (!blankLoading_) {
            asked_.clear(); // started, or another page took its place
            dropCheck_.stop();
        }
        return;
    }
    blankLoading_ = false;
    if (!waiting_.isEmpty())
        ask(std::exchange(waiting_, QUrl()));
    else if (!asked_.isEmpty() && isBlank(load.url()))
        dropCheck_.start();
}

void ProcessingPageView::ask(const QUrl& url) {
    asked_ = url;
    view_->setUrl(url);
}

bool ProcessingPageView::shows(const QUrl& url) const {
    return url == pageUrl_ || (!copyUrl_.isEmpty() && url == copyUrl_);
}

std::optional<std::vector<PageElement>> ProcessingPageView::readForm() const {
    const bool sliced = slices_ && view_->url() == copyUrl_;
    return readPageForm(
        view_->page(),
        [slices = sliced ? slices_ : nullptr](size_t k) -> std::optional<std::vector<PageElement>> {
            if (!slices || k >= slices->slices.size())
                return std::nullopt;
            return readPageElements(slices->head + slices->slices[k] + slices->tail);
        });
}

} // namespace quorvel
