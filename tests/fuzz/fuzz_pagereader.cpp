// The page reader of "assemble": any page, in either encoding, reads
// without failing and assembles into a text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assembly/pagereader.h"
#include "engine/assembly/resultassembly.h"
#include "engine/host.h"
#include "engine/text/textdecoding.h"
#include "engine/wordtable.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string page = decodeText(bytes).text;
    const std::vector<PageElement> elements = readPageElements(page);
    WordTable words;
    for (size_t i = 0; i < elements.size(); ++i)
        words.append(elements[i].sourceChoice);
    AssemblyInput input;
    input.collectChosen = true;
    input.removeLineBreaks = size % 2 == 1;
    EngineHost silent;
    (void)assembleResult(elements, words, input, silent);
    return 0;
}
