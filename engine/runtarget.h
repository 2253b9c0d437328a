#pragma once

namespace quorvel {

// Who is calling the engine; set before every engine call. Below 30 the
// engine drives the main window's progress bar.
enum class RunTarget : int {
    Page = 1,          // interactive processing page
    Template = 2,      // spinning-template preparation
    WordEditing = 5,   // word editing in the result
    BatchSynonym = 32, // batch synonymization, one finished line
    BatchTemplate = 33 // batch template, one finished line
};

inline int code(RunTarget t) {
    return static_cast<int>(t);
}
inline bool drivesProgress(RunTarget t) {
    return code(t) < 30;
}

} // namespace quorvel
