#pragma once

#include <string>
#include <vector>

namespace quorvel {

class Engine;

// «Теги для расстановки»: «Использовать <b>», «<i>», «<u>».
struct OptimizerTags {
    bool b = false, i = false, u = false;
    // The chosen tag names in the order b, i, u.
    std::vector<std::string> chosen() const;
};

// What «Оптимизировать» works with, taken from the window.
struct OptimizeRequest {
    std::vector<std::string> keywords; // «Слова, фразы с новой строчки», one per line
    OptimizerTags tags;
    bool paragraphs = false; // «Сделать абзацы»
};

// The window's progress bar (maximum = keyword lines − 1, one step per
// line). All optional.
class OptimizerProgress {
  public:
    virtual ~OptimizerProgress() = default;
    virtual void started(int /*maximum*/) {}
    virtual void reached(int /*lineIndex*/) {}
    virtual void finished() {}
};

// The message shown when keywords are listed but no tag is chosen:
// "Надо отметить хотя бы один тег." (Windows-1251).
std::string noTagMessage();

// «Оптимизировать» on text (the field «Текст для оптимизации», lines joined
// by CR LF). Marks every keyword line longer than two characters (blanks at
// its ends do not count and are not matched) with `tegus`, then makes
// paragraphs when asked. Does nothing to an empty text. Returns the message
// to show, empty when there is none; text is then unchanged.
std::string optimize(Engine& engine, std::string& text, const OptimizeRequest& request,
                     OptimizerProgress* progress = nullptr);

} // namespace quorvel
