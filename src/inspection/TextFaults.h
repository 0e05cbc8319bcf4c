#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A line, with the object's path, for each text on show that overflows its box or has a character that no font has.
std::vector<std::string> FindTextFaults();

}  // namespace Engine
