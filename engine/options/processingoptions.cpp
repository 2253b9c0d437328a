#include "engine/options/processingoptions.h"

#include "engine/text/cp1251.h"

namespace quorvel {

ModeOptions ModeOptions::all(bool on) {
    ModeOptions o;
    for (const ModeOptionInfo& info : modeOptionTable())
        o.*info.field = on;
    return o;
}

const std::vector<ModeOptionInfo>& modeOptionTable() {
    static const std::vector<ModeOptionInfo> table = {
        {"Синонимизировать числа", "stroki", true, &ModeOptions::numbers},
        {"Ручной выбор синонимов", "ruch", false, &ModeOptions::manualChoice},
        {"Помнить выбранные", "pampam", false, &ModeOptions::rememberChoices},
        {"Обрабатывать слова менеее 3 символов", "simm", true, &ModeOptions::shortWords},
        {"Отбирать выбранные в sup.txt", "supp", false, &ModeOptions::collectChosen},
        {"из двух слов ", "dva_s", true, &ModeOptions::twoWords},
        {"из трех слов ", "tri_s", true, &ModeOptions::threeWords},
        {"Простая замена", nullptr, true, &ModeOptions::simpleReplace},
        {"Морфо", nullptr, true, &ModeOptions::morpho},
    };
    return table;
}

const std::vector<std::string>& findChoiceItems() {
    static const std::vector<std::string> items = {
        w1251("все синонимы"),     w1251("один синоним"),    w1251("два синонима"),
        w1251("три синонима"),     w1251("четыре синонима"), w1251("пять синонимов"),
        w1251("50 % из возможных")};
    return items;
}

const std::vector<std::string>& replaceChoiceItems() {
    static const std::vector<std::string> items = {
        w1251("все из возможных"), w1251("через один"),     w1251("через два"),
        w1251("через три"),        w1251("через четыре"),   w1251("через пять"),
        w1251("через шесть"),      w1251("случайное число")};
    return items;
}

} // namespace quorvel
