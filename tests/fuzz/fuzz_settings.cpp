// The settings reader: any bytes parse, the settings read every kind of
// value without failing, and what is written out parses to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/inifile.h"
#include "shell/settings.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Settings settings;
    settings.ini().parse(bytes);
    for (const char* key : {"baza", "ruch", "enter", "kolbg", "simv1", "x"}) {
        (void)settings.readBool(key, false);
        (void)settings.readInt(key, 7);
        (void)settings.readString(key, "");
    }
    IniFile again;
    again.parse(settings.ini().toBytes());
    if (again.toBytes() != settings.ini().toBytes())
        std::abort();
    return 0;
}
