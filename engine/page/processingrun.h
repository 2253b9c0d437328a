#pragma once

#include <string>
#include <vector>

#include "engine/page/pagebuilder.h"
#include "engine/pass/passstate.h"
#include "engine/util/fileio.h"

namespace quorvel {

class EngineState;

// What a processing run hands back to the window.
struct PageRunResult {
    bool started = false; // false when the text had no lines: nothing was built
    bool aborted = false; // the stop flag ended the build: the page has no fields
    IoError error;        // a list could not be read, or the junk filter could not append
    std::string page;     // what "temp.html" holds: header, body, footer, CR LF
};

// The engine's part of a processing run (the run button): reloads the
// lists, takes the previous page's choices when «Помнить выбранные» is on
// (previousPage holds that page's form elements, or is null when the
// browser shows no processing page), resets the counters and the spacing
// step, tokenizes the text and builds the page (double quotes marked "[k]").
// Line breaks may be CR LF or a bare LF (which is given its CR). Statistics reach the
// window through the engine's host; the stop flag is raised again at the end, as the idle run
// button expects.
PageRunResult processingRun(EngineState& engine, const std::string& upperText,
                            const std::vector<FormElement>* previousPage = nullptr);

// The same run, the page handed to write piece by piece as it is built
// (header, body, footer) instead of kept whole: result.page stays empty.
// A run that fails midway has written the pieces before the failure.
PageRunResult processingRun(EngineState& engine, const std::string& upperText,
                            const BodyWriter& write,
                            const std::vector<FormElement>* previousPage = nullptr);

// The bytes of a page's file: Windows-1251, with the characters it cannot
// hold as character references, which the browser shows as themselves.
std::string pageFileBytes(const std::string& page);

// Writes a page to "temp.html" in the data folder.
IoError writePageFile(const EngineState& engine, const std::string& page);

} // namespace quorvel
