/*
 * Shortens texts by bytes or by code points and prints JSON for the log.
 */
#include "http/utils/LogText.h"

#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace Pluvo::LogText {

std::string FirstBytes(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count)) + (text.size() > count ? "..." : "");
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    // Grows to the byte length of the first `count` code points, so the cut splits none.
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) Base::NextCodePoint(text, end);
    return FirstBytes(text, end);
}

std::string Of(const Base::Json& json) {
    return json.dump(-1, ' ', false, Base::Json::error_handler_t::replace);
}

}  // namespace Pluvo::LogText
