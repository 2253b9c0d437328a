// The tokenizer with tag protection: the first byte picks the run target and
// the protection, the rest is the text. Markup is hidden exactly as the plain
// rescanning loop hides it and comes back exactly, and the tokens put
// together give the text back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/host.h"
#include "engine/tagprotection.h"
#include "engine/text/textdecoding.h"
#include "engine/tokenizer.h"
#include "engine/wordtable.h"
#include "tests/support/tagprotectionreference.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    // Text reaches the engine decoded, as every input does.
    std::string text =
        decodeText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)).text;
    const std::string original = text;

    TagProtectionSettings protection;
    protection.fromList = (choice & 3) == 1;
    protection.ownTags = (choice & 3) == 2;
    protection.listTags = TagProtectionSettings::defaultListTags();
    protection.ownLines = TagProtectionSettings::defaultOwnLines();
    if (choice & 4)
        protection.ownLines.push_back("x]"); // closes with a part of itself
    if (choice & 0x20)                       // a line of any bytes: the text's first ones
        protection.ownLines.push_back(text.substr(0, 1 + (choice >> 6)));
    ProtectedFragments fragments;
    protectTags(text, protection, fragments);
    std::string restored = text;
    fragments.restoreInto(restored);
    if (restored != original)
        std::abort();
    const auto reference = test::ReferenceProtection::of(original, protection);
    if (test::ReferenceProtection::fromEngine(original, protection) != reference)
        std::abort();

    static const RunTarget targets[] = {RunTarget::Page, RunTarget::Template,
                                        RunTarget::BatchSynonym, RunTarget::BatchTemplate};
    WordTable table;
    TextCounters counters;
    EngineHost host;
    tokenize(text, targets[(choice >> 3) % 4], table, counters, host);
    std::string joined;
    for (size_t i = 1; i <= table.count(); ++i)
        joined += table[i];
    if (joined != text)
        std::abort();
    size_t wordStart = 0;
    (void)slov_rus(text, choice, wordStart);
    return 0;
}
