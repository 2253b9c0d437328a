/*
 * Runs the template command for the window: it clears the stop flag, sets the run target and picks
 * the skip counter, then, for non-empty text, calls zagrusrec, resets the counters and status
 * sections, passes a copy of the text to slovo_rus and builds the template with sglavnaya. Both
 * overloads share this path, and only the writer decides where the pieces go.
 */
#include "engine/template/templatecommand.h"

#include "engine/enginestate.h"
#include "engine/page/pagebuilder.h"
#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// The command; with a writer the template goes to it piece by piece.
TemplateRunResult run(EngineState& engine, const std::string& upperText, const BodyWriter* write) {
    TemplateRunResult result;
    engine.clearAbort();
    engine.setRunTarget(RunTarget::Template);
    const int index = engine.options().replaceIndex;
    // The random step is drawn once here and serves the whole command.
    engine.pass().skipCounter = index == ReplaceRandom ? engine.random().between(1, 5) : index;
    // An empty text returns with started false, after the stop flag, target and skip counter are
    // already set.
    if (upperText.empty())
        return result;

    engine.setRunError({});
    if (IoError e = engine.zagrusrec(); e.failed()) {
        result.error = e;
        return result;
    }
    result.started = true;
    engine.counters().nonBlankCount = 0;

    EngineHost& host = engine.host();
    engine.counters().wordCount = 0;
    engine.pass().foundCount = 0;
    host.setStat(Stat::WordsInText, "0");
    host.setStatusSection(0, w1251("Слов в тексте: 0"));
    host.setStat(Stat::WordsFound, "0");
    host.setStatusSection(1, w1251("Найдено с синонимами: 0"));
    host.clearSideList(SideList::WordsWithoutSynonyms);

    std::string text = upperText;
    engine.slovo_rus(text);
    const bool built =
        write ? sglavnaya(engine, result.text, *write) : sglavnaya(engine, result.text);
    // A failed build counts as aborted only when the stop flag was raised; other failures show up
    // only in error.
    result.aborted = !built && engine.abortRequested();
    result.error = engine.runError();

    host.setStat(Stat::CharsBefore, std::to_string(engine.counters().nonBlankCount));
    engine.pass().foundCount = 0;
    return result;
}

} // namespace

TemplateRunResult templateCommand(EngineState& engine, const std::string& upperText) {
    return run(engine, upperText, nullptr);
}

TemplateRunResult templateCommand(EngineState& engine, const std::string& upperText,
                                  const BodyWriter& write) {
    return run(engine, upperText, &write);
}

} // namespace quorvel
