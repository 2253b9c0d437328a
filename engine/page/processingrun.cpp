/*
 * Runs one processing pass for the window. It first reloads the lists and stops on a load error or
 * an empty text. Otherwise it resets the counters, the statistics and the side lists, then builds
 * the page. The page is built either into result.page or streamed through a writer, and the two
 * public overloads differ only in that writer. pageFileBytes and writePageFile turn a finished
 * page into file bytes and save it.
 */
#include "engine/page/processingrun.h"

#include "engine/enginestate.h"
#include "engine/page/pagebuilder.h"
#include "engine/page/pageformat.h"
#include "engine/pass/sinon.h"
#include "engine/text/cp1251.h"
#include "engine/text/linebreaks.h"
#include "engine/text/search.h"

namespace quorvel {

namespace {

// The run; with a writer the page goes to it piece by piece.
PageRunResult run(EngineState& engine, const std::string& upperText,
                  const std::vector<FormElement>* previousPage, const BodyWriter* write) {
    PageRunResult result;
    // The previous run's error is cleared first, so result.error tells only of this run.
    engine.setRunError({});
    // A failed reload returns with started still false and no page.
    if (IoError e = engine.zagrusrec(); e.failed()) {
        result.error = e;
        return result;
    }
    // An empty text raises the stop flag, which leaves the button idle, and returns with started
    // false.
    if (upperText.empty()) {
        engine.requestAbort();
        return result;
    }
    result.started = true;
    engine.setRunTarget(RunTarget::Page);
    engine.clearAbort();

    PassState& state = engine.pass();
    // The previous page's choices are taken only when the option is on and a page was given.
    // Otherwise the remembered table keeps what it held.
    if (engine.options().mode.rememberChoices && previousPage)
        state.remembered.capture(*previousPage);
    state.skipCounter = replaceStep(engine);
    // Set to zero before the build, so the figure reported after it counts this run only.
    engine.counters().nonBlankCount = 0;

    EngineHost& host = engine.host();
    engine.counters().wordCount = 0;
    state.foundCount = 0;
    host.setStat(Stat::WordsInText, "0");
    host.setStat(Stat::WordsFound, "0");
    host.setStatusSection(0, w1251("Слов в тексте: 0"));
    host.setStatusSection(1, w1251("Найдено с синонимами: 0"));

    result.page = pageHeader(engine.options().colours);
    host.clearSideList(SideList::WordsWithoutSynonyms);
    host.clearSideList(SideList::WordsWithSynonyms);

    // The page marks a line break at its carriage return; text that breaks
    // lines with a bare line feed gets the CR in front.
    // Double quotes are tokens of their own; the page builder marks them.
    std::string text = withCrLf(upperText);
    engine.slovo_rus(text);
    // With a writer, the header goes out first and result.page is emptied. sglavnaya then starts
    // from an empty buffer, and the returned page stays empty.
    if (write) {
        (*write)(result.page);
        result.page.clear();
        sglavnaya(engine, result.page, *write);
        (*write)(pageFooter() + "\r\n");
    } else {
        sglavnaya(engine, result.page);
        result.page += pageFooter();
        result.page += "\r\n";
    }
    // Reported after the build because sglavnaya fills this counter as it walks the text.
    host.setStat(Stat::CharsBefore, std::to_string(engine.counters().nonBlankCount));
    // The aborted state is read before the stop flag is raised again on the following lines.
    // Reading it after would always report a stop.
    result.aborted = engine.abortRequested();
    result.error = engine.runError();
    engine.requestAbort();
    return result;
}

} // namespace

PageRunResult processingRun(EngineState& engine, const std::string& upperText,
                            const std::vector<FormElement>* previousPage) {
    return run(engine, upperText, previousPage, nullptr);
}

PageRunResult processingRun(EngineState& engine, const std::string& upperText,
                            const BodyWriter& write, const std::vector<FormElement>* previousPage) {
    return run(engine, upperText, previousPage, &write);
}

std::string pageFileBytes(const std::string& page) {
    return cp1251::toCp1251Bytes(page, true);
}

IoError writePageFile(const EngineState& engine, const std::string& page) {
    return writeFileAtomically(engine.dataPath("temp.html"), pageFileBytes(page));
}

} // namespace quorvel
