// The encoding decision and the conversions at the program's edges: any
// bytes decode, and the decoded text encodes back to the very same bytes in
// the encoding the decision chose.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/text/cp1251.h"
#include "engine/text/textdecoding.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const DecodedText decoded = decodeText(bytes);
    std::string back = encodeAs(decoded.text, decoded.encoding);
    if (decoded.byteOrderMark)
        back.insert(0, kUtf8Bom);
    if (back != bytes)
        std::abort();
    // Windows-1251 reading holds for any bytes.
    if (encodeAs(decodeAs(bytes, TextEncoding::Cp1251), TextEncoding::Cp1251) != bytes)
        std::abort();
    // Whatever the engine text holds, the page references keep it.
    (void)cp1251::toCp1251Bytes(decodeAs(bytes, TextEncoding::Utf8), true);
    (void)looksLikeDamagedUtf8(bytes);
    return 0;
}
