/*
 * Drives a whole settings structure from its table. Each entry's variant pointer selects the typed
 * Settings call, which reads into the field (using its current value as the default) or writes
 * from it. A key lookup matches fields by address.
 */
#include "shell/settingstable.h"

#include "shell/settings.h"

namespace quorvel {
namespace {

// Joins the lambdas into one visitor, so std::visit picks the overload from the pointer type the
// variant holds.
template <class... F> struct Overloaded : F... { using F::operator()...; };
// Spelled out for compilers without deduction for aggregates (clang 14).
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

void readEntries(const Settings& settings, const SettingsTable& table) {
    for (const SettingEntry& e : table) {
        if (!e.read)
            continue;
        std::visit(Overloaded{[&](bool* v) { *v = settings.readBool(e.key, *v); },
                              [&](int* v) { *v = settings.readInt(e.key, *v); },
                              [&](std::string* v) { *v = settings.readString(e.key, *v); }},
                   e.field);
    }
}

void writeEntries(Settings& settings, const SettingsTable& table) {
    for (const SettingEntry& e : table) {
        if (!e.written)
            continue;
        std::visit(Overloaded{[&](bool* v) { settings.writeBool(e.key, *v); },
                              [&](int* v) { settings.writeInt(e.key, *v); },
                              [&](std::string* v) { settings.writeString(e.key, *v); }},
                   e.field);
    }
}

const char* keyOf(const SettingsTable& table, const void* field) {
    for (const SettingEntry& e : table) {
        // Every alternative yields its raw address, so a field matches by identity whatever its
        // type. The first matching entry in table order wins.
        const void* at = std::visit([](auto* v) -> const void* { return v; }, e.field);
        if (at == field)
            return e.key;
    }
    return nullptr;
}

} // namespace quorvel
