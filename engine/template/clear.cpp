#include "engine/template/clear.h"

namespace quorvel {
namespace {

// What a rule does to each occurrence of its two characters.
enum class Keep { Second, First, Neither };

struct Rule {
    char first, second;
    Keep keep;
};

// Applies one rule until its pair no longer occurs. None of the rules can
// overlap with itself in two ways, so the outcome does not depend on which
// occurrence goes first; one pass with the output used as a stack gives it.
std::string applyRule(const std::string& text, Rule rule) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != rule.second) {
            out += c;
            continue;
        }
        switch (rule.keep) {
        case Keep::Second: // "XY" → "Y": every X right before the Y goes
            while (!out.empty() && out.back() == rule.first)
                out.pop_back();
            out += c;
            break;
        case Keep::First: // "XY" → "X": the Y goes
            if (out.empty() || out.back() != rule.first)
                out += c;
            break;
        case Keep::Neither: // "XY" → ""
            if (!out.empty() && out.back() == rule.first)
                out.pop_back();
            else
                out += c;
            break;
        }
    }
    return out;
}

} // namespace

std::string clearTemplateMarks(std::string_view text) {
    static const Rule rules[] = {
        {'[', '[', Keep::Second},  {']', ']', Keep::Second},  {'{', '{', Keep::Second},
        {'}', '}', Keep::Second},  {'|', '|', Keep::Second},  {'<', '<', Keep::Second},
        {'>', '>', Keep::Second},  {'{', '|', Keep::First},   {'|', '}', Keep::Second},
        {'{', '}', Keep::Neither}, {'[', ']', Keep::Neither}, {'<', '>', Keep::Neither},
        {'[', '|', Keep::First},   {'|', ']', Keep::Second},
    };
    std::string out(text);
    for (const Rule& rule : rules)
        out = applyRule(out, rule);
    return out;
}

} // namespace quorvel
