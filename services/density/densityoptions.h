#pragma once

namespace quorvel {

// The options of «Определение плотности слов».
struct DensityOptions {
    int words = 1; // «Анализировать»: 1 «Одно слово», 2 «Два слова», 3 «Три слова»
    int minLength = 3; // «Не анализировать слова менее»: 3, 4 or 5 characters
    bool numbers = false; // «Учитывать числа»
    int over = 0; // «Выписывать если есть более» N «повторов» (0..5 in the window)
    bool copyToOptimizer = false; // «Копировать результат в оптимизатор и открыть.»

    // From the window's list indexes: «Анализировать» 0..2 and «Не
    // анализировать слова менее» 0..2.
    static int wordsFromIndex(int index) { return index + 1; }
    static int minLengthFromIndex(int index) { return index + 3; }
};

} // namespace quorvel
