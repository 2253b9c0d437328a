/*
 * Holds the fixed list of processing mode presets and keeps the mode indicator in step with the
 * options. Each preset is built once with its texts passed through w1251; presetOf reaches a
 * preset by the mode's value, and srezhimi finds the preset whose options equal a given set.
 * ModeIndicator uses these to decide which mode is ticked and which picture shows, applying
 * options field by field through modeOptionTable and updating itself after each change.
 */
#include "engine/options/modes.h"

#include "engine/text/cp1251.h"

namespace quorvel {
namespace {

// The arguments go to ModeOptions in its field order, so their order here has to follow that
// struct.
ModeOptions preset(bool numbers, bool manual, bool remember, bool shortWords, bool collect,
                   bool two, bool three, bool simple, bool morpho) {
    return ModeOptions{numbers, manual, remember, shortWords, collect, two, three, simple, morpho};
}

ModePreset make(ProcessingMode mode, const char* name, const char* item, const char* base,
                int picture, ModeOptions options, const char* message) {
    // The base file name is kept as given, since modeMessage compares it with the name of the base
    // in use.
    const std::string baseName = base;
    return ModePreset{mode,
                      w1251(name),
                      w1251(item),
                      w1251("Совет: используйте базу ") + baseName,
                      picture,
                      options,
                      baseName,
                      w1251(message),
                      w1251(message) + w1251(", рекомендуем переключить на базу ") + baseName};
}

} // namespace

const std::vector<ModePreset>& modePresets() {
    using M = ProcessingMode;
    // Built on first call and kept; presetOf indexes it by mode value, so the entries keep
    // ProcessingMode's order, and at() throws for a mode past the list, which optionsChanged
    // avoids by testing for Custom first.
    static const std::vector<ModePreset> presets = {
        make(M::A1, "А1", "А1 - автомат (жесть)", "ru1.txt", 35,
             preset(true, false, false, true, false, true, true, true, true),
             "Включен автоматический режим №1 (жесть)"),
        make(M::A2, "А2", "А2 - автомат (бронза)", "ru1.txt", 36,
             preset(false, false, false, false, false, true, true, true, true),
             "Включен автоматический режим №2 (бронза)"),
        make(M::A3, "А3", "А3 - автомат (мягко)", "ru3.txt", 37,
             preset(false, false, false, false, false, true, true, false, true),
             "Включен автоматический режим №3 (мягко)"),
        make(M::R1, "Р1", "Р1 - ручная обработка (жесть)", "ru2.txt", 40,
             preset(true, true, true, true, true, true, true, true, true),
             "Включен ручной режим №1 (жесть)"),
        make(M::R2, "Р2", "Р2 - ручная обработка (бронза)", "ru1.txt", 38,
             preset(true, true, true, false, true, true, true, true, true),
             "Включен ручной режим №2 (бронза)"),
        make(M::R3, "Р3", "Р3 - ручная обработка (мягко)", "ru1.txt", 39,
             preset(false, true, true, false, true, true, true, true, true),
             "Включен ручной режим №3 (мягко)"),
    };
    return presets;
}

const ModePreset& presetOf(ProcessingMode mode) {
    return modePresets().at(static_cast<size_t>(mode));
}

std::string customModeItem() {
    return w1251("П - пользовательский режим");
}

bool findPreset(std::string_view shortName, ProcessingMode& mode) {
    // A short name is a letter and a digit, one byte each after w1251.
    if (shortName.size() != 2)
        return false;
    // Latin look-alikes typed by mistake mean the Cyrillic letters.
    std::string name(shortName);
    const auto letter = static_cast<unsigned char>(name[0]);
    // Only the letter is rewritten; the digit must match as typed.
    if (letter == 'A' || letter == 'a' || letter == 0xE0)
        name[0] = static_cast<char>(0xC0); // А
    else if (letter == 'P' || letter == 'p' || letter == 'R' || letter == 'r' || letter == 0xF0)
        name[0] = static_cast<char>(0xD0); // Р
    for (const ModePreset& p : modePresets()) {
        if (p.shortName == name) {
            mode = p.mode;
            return true;
        }
    }
    return false;
}

ProcessingMode srezhimi(const ModeOptions& options) {
    // The first preset with equal options wins; no match means the user's own mix.
    for (const ModePreset& p : modePresets())
        if (p.options == options)
            return p.mode;
    return ProcessingMode::Custom;
}

std::string modeMessage(ProcessingMode mode, std::string_view baseName) {
    const ModePreset& p = presetOf(mode);
    // The short message when the recommended base is already in use, else the long one that
    // advises switching.
    return baseName == p.recommendedBase ? p.shortMessage : p.longMessage;
}

void ModeIndicator::optionsChanged(const ModeOptions& options) {
    ticked_ = srezhimi(options);
    picture_ = ticked_ == ProcessingMode::Custom ? kCustomModePicture : presetOf(ticked_).picture;
}

void ModeIndicator::listSelected() {
    ticked_ = ProcessingMode::Custom;
    picture_ = kCustomModePicture;
}

void ModeIndicator::assign(const ModeOptions& target, ProcessingOptions& options) {
    for (const ModeOptionInfo& info : modeOptionTable()) {
        // Only differing fields are written, each followed by optionsChanged, so the indicator
        // follows the options step by step.
        if (options.mode.*info.field != target.*info.field) {
            options.mode.*info.field = target.*info.field;
            optionsChanged(options.mode);
        }
    }
    // Setting the lists from the program is no selection by the user.
    options.findIndex = 0;
    options.replaceIndex = 0;
}

std::string ModeIndicator::chooseMode(ProcessingMode mode, ProcessingOptions& options,
                                      std::string_view baseName) {
    const ModePreset& p = presetOf(mode);
    picture_ = p.picture;
    assign(p.options, options);
    // The clicked radio item ticks itself.
    ticked_ = mode;
    // assign may have called optionsChanged with a passing mix of options and so set another mode
    // and picture; both are set again here.
    picture_ = p.picture;
    return modeMessage(mode, baseName);
}

void ModeIndicator::setAll(bool on, ProcessingOptions& options) {
    // When no field differs, assign calls no optionsChanged and the custom picture stays.
    picture_ = kCustomModePicture;
    assign(ModeOptions::all(on), options);
}

} // namespace quorvel
