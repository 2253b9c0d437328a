#pragma once

#include <string>

namespace quorvel {

class Random;

// «Сделать абзацы»: breaks text into paragraphs after every 2 to 6 sentence
// ends (a full stop followed by a blank; the number drawn anew for each
// paragraph). The break, two CR LF and "<p>", goes between the full stop
// and its blank, so every paragraph but the first starts with "<p> ".
void makeParagraphs(std::string& text, Random& random);

} // namespace quorvel
