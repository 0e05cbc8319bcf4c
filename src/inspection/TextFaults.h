#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Text;

/// Where the text breaks so that a reader trips on it: a number carried to the next line away from the word before it
/// ("level / 2"), a countdown split between its parts, each a number with its unit ("1d 23h / 59min 56s"), or a word
/// of one or two letters left alone on its last line ("CONCLUIR / JÁ"); none where it breaks well or not at all.
std::optional<std::string> BadBreakOf(const Text& text);

/// A line, with the object's path, for each text on show that overflows its box, breaks badly (`BadBreakOf`) or has a
/// character that no font has.
std::vector<std::string> FindTextFaults();

}  // namespace Engine
