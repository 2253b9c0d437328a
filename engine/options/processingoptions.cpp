/*
 * Builds the tables behind the mode switches and the two choice lists. modeOptionTable pairs each
 * check box caption with a pointer to its ModeOptions member, and ModeOptions::all walks it. Each
 * table is a function-local static, built once on first call and returned by reference.
 */
#include "engine/options/processingoptions.h"

#include "engine/text/cp1251.h"

namespace quorvel {

ModeOptions ModeOptions::all(bool on) {
    ModeOptions o;
    // Setting through the member pointers touches exactly the members the table lists, so all()
    // follows the table's contents.
    for (const ModeOptionInfo& info : modeOptionTable())
        o.*info.field = on;
    return o;
}

const std::vector<ModeOptionInfo>& modeOptionTable() {
    static const std::vector<ModeOptionInfo> table = {
        {"Синонимизировать числа", &ModeOptions::numbers},
        {"Ручной выбор синонимов", &ModeOptions::manualChoice},
        {"Помнить выбранные", &ModeOptions::rememberChoices},
        {"Обрабатывать слова менеее 3 символов", &ModeOptions::shortWords},
        {"Отбирать выбранные в sup.txt", &ModeOptions::collectChosen},
        {"из двух слов ", &ModeOptions::twoWords},
        {"из трех слов ", &ModeOptions::threeWords},
        {"Простая замена", &ModeOptions::simpleReplace},
        {"Морфо", &ModeOptions::morpho},
    };
    return table;
}

const std::vector<std::string>& findChoiceItems() {
    // The order must match FindChoice, since findIndex indexes this list: FindAll is 0 and
    // FindHalf is 6, the seventh item.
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
