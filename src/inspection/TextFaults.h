#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Text;

/// Where the text breaks so that a reader trips on it: a number carried to the next line away from the word before it
/// ("level / 2"), or a word of one or two letters left alone on its last line ("CONCLUIR / JÁ"); none where it breaks
/// well or not at all. The parts of a countdown, each a number with its unit, may stand on two lines.
std::optional<std::string> BadBreakOf(const Text& text);

/// A line, with the object's path, for each text on show that overflows its box, breaks badly (`BadBreakOf`) or has a
/// character that no font has.
std::vector<std::string> FindTextFaults();

}  // namespace Engine
