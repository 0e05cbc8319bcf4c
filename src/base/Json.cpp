/*
 * Parses JSON after a scan of the raw text has bounded its nesting, so the recursive work starts
 * only on text that passed.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"

namespace Base {
namespace {

/// The position of the last character of the text or comment that starts at `at`; `at` when none starts there.
std::size_t SkipTextOrComment(std::string_view text, std::size_t at) {
    if (text[at] == '"') {
        // A backslash steps over the character behind it, so an escaped quote does not end the
        // text. An unclosed text ends the scan.
        for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
        return at;
    }
    if (text[at] != '/') return at;
    if (text.substr(at, 2) == "//") return std::min(text.find_first_of("\r\n", at), text.size());
    if (text.substr(at, 2) == "/*") return std::min(text.find("*/", at + 2), text.size()) + 1;
    return at;
}

void CheckDepth(std::string_view text) {
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); at = SkipTextOrComment(text, at) + 1) {
        if (text[at] == ']' || text[at] == '}') --depth;
        // Brackets are only counted, not matched; the parser reports a wrong pair. Depth 64 passes
        // and 65 throws.
        if ((text[at] == '[' || text[at] == '{') && ++depth > MaxJsonDepth) {
            throw FormatError("JSON is nested too deeply at byte " + std::to_string(at));
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text, JsonComments comments) {
    CheckDepth(text);
    try {
        return Json::parse(text, nullptr, true, comments == JsonComments::Allowed);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed error identifier from the front of the message.
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }
}

}  // namespace Base
