#pragma once

namespace quorvel {

// What the main window's embedded browser shows, as far as the processing
// commands care: «Готово» reads a processing page only.
enum class BrowserMode {
    // Nothing yet since start-up.
    Empty,
    // A run is building its page (or was pressed with nothing to build);
    // the page in view is not yet the one being written.
    BuildingPage,
    // The processing page of the last run has loaded.
    ProcessingPage,
    // The user opened a web page in the browser: «Готово» leaves it alone.
    WebPage,
};

} // namespace quorvel
