#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The language tag of the Unicode rules for a language's file code: "jp" is Japanese ("ja"), "ge" German ("de");
/// the other codes are already tags. An empty code is English.
std::string LanguageTagOf(std::string_view code);

}  // namespace Engine
