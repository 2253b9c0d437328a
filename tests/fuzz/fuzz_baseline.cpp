// The base line parser and the base loader: any bytes load, the loaded base
// writes out lines that load back to the same entries, and lookups on it
// hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/baseentry.h"
#include "engine/base/synonymbase.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    BaseEntry entry;
    (void)BaseEntry::parse(bytes, entry);

    SynonymBase base;
    base.loadFromBytes(bytes);
    SynonymBase again;
    again.loadFromBytes(base.toBytes());
    if (again.entryCopies() != base.entryCopies())
        std::abort();
    const std::string query = bytes.substr(0, bytes.find('\n'));
    size_t seen = 0;
    base.forEachWholeWordCandidate(query, [&](std::string_view) { ++seen; });
    (void)seen;
    return 0;
}
