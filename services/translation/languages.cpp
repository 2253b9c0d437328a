/*
 * Holds the language lists, each built once on its first call. The source list is the target list
 * with the detection item on top, so a language's source index is its target index plus one.
 * codeOf() pulls the bracketed code out of an item. targetIndexOf() and isKnownCode() search the
 * target list through codeOf(), and swapped() converts between the two index spaces.
 */
#include "services/translation/languages.h"

namespace quorvel::languages {

const QStringList& targetItems() {
    static const QStringList items = {
        QStringLiteral("Русский [ru]"),     QStringLiteral("Украинский [uk]"),
        QStringLiteral("Английский [en]"),  QStringLiteral("Азербайджанский [az]"),
        QStringLiteral("Албанский [sq]"),   QStringLiteral("Арабский [ar]"),
        QStringLiteral("Армянский [hy]"),   QStringLiteral("Африкаанс [af]"),
        QStringLiteral("Баскский [eu]"),    QStringLiteral("Белорусский [be]"),
        QStringLiteral("Болгарский [bg]"),  QStringLiteral("Валлийский [cy]"),
        QStringLiteral("Венгерский [hu]"),  QStringLiteral("Вьетнамский [vi]"),
        QStringLiteral("Галисийский [gl]"), QStringLiteral("Голландский [nl]"),
        QStringLiteral("Греческий [el]"),   QStringLiteral("Грузинский [ka]"),
        QStringLiteral("Датский [da]"),     QStringLiteral("Иврит [iw]"),
        QStringLiteral("Идиш [yi]"),        QStringLiteral("Индонезийский [id]"),
        QStringLiteral("Ирландский [ga]"),  QStringLiteral("Исландский [is]"),
        QStringLiteral("Испанский [es]"),   QStringLiteral("Итальянский [it]"),
        QStringLiteral("Каталанский [ca]"), QStringLiteral("Китайский [zh-CN]"),
        QStringLiteral("Корейский [ko]"),   QStringLiteral("Креольский (Гаити) [ht]"),
        QStringLiteral("Латышский [lv]"),   QStringLiteral("Литовский [lt]"),
        QStringLiteral("Македонский [mk]"), QStringLiteral("Малайский [ms]"),
        QStringLiteral("Мальтийский [mt]"), QStringLiteral("Немецкий [de]"),
        QStringLiteral("Норвежский [no]"),  QStringLiteral("Персидский [fa]"),
        QStringLiteral("Польский [pl]"),    QStringLiteral("Португальский [pt]"),
        QStringLiteral("Румынский [ro]"),   QStringLiteral("Сербский [sr]"),
        QStringLiteral("Словацкий [sk]"),   QStringLiteral("Словенский [sl]"),
        QStringLiteral("Суахили [sw]"),     QStringLiteral("Тагальский [tl]"),
        QStringLiteral("Тайский [th]"),     QStringLiteral("Турецкий [tr]"),
        QStringLiteral("Урду [ur]"),        QStringLiteral("Финский [fi]"),
        QStringLiteral("Французский [fr]"), QStringLiteral("Хинди [hi]"),
        QStringLiteral("Хорватский [hr]"),  QStringLiteral("Чешский [cs]"),
        QStringLiteral("Шведский [sv]"),    QStringLiteral("Эстонский [et]"),
        QStringLiteral("Японский [ja]"),
    };
    return items;
}

const QStringList& sourceItems() {
    static const QStringList items =
        QStringList{QStringLiteral("Определить язык [auto]")} + targetItems();
    return items;
}

QString codeOf(const QString& item) {
    // The code lies between the first "[" and the last "]", so "Креольский (Гаити) [ht]" gives
    // "ht". An item with no brackets, or with "]" before "[", gives an empty code.
    const qsizetype open = item.indexOf(QLatin1Char('['));
    const qsizetype close = item.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close <= open)
        return {};
    return item.mid(open + 1, close - open - 1);
}

int targetIndexOf(const QString& code) {
    const QStringList& items = targetItems();
    // This is a linear search over the target items that compares codes exactly, letter case
    // included, and returns the first match.
    for (int i = 0; i < items.size(); ++i)
        if (codeOf(items[i]) == code)
            return i;
    return -1;
}

bool isKnownCode(const QString& code, bool allowAuto) {
    // "auto" is not in the target list, so allowAuto alone decides it.
    if (code == QLatin1String("auto"))
        return allowAuto;
    return targetIndexOf(code) >= 0;
}

Choice swapped(Choice choice) {
    // Index 0 is the detection item, and nothing at or below it is swapped.
    if (choice.source <= 0)
        return choice; // the service detects the source: nothing to swap
    // The source list has "auto" on top, so its indices are one higher.
    return {choice.target + 1, choice.source - 1};
}

} // namespace quorvel::languages
