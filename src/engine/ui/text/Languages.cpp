/*
 * Turns file codes into tags by exact match, so "JP" would stay "JP".
 */
#include "engine/ui/text/Languages.h"

namespace Engine {

std::string LanguageTagOf(std::string_view code) {
    if (code.empty() || code == "default") return "en";
    if (code == "jp") return "ja";
    if (code == "ge") return "de";
    return std::string(code);
}

}  // namespace Engine
