/*
 * Orders headers by lower-cased name, so spellings that differ only in case share one entry.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Text.h"

namespace Engine {

struct HeaderNameOrder {
    bool operator()(const std::string& a, const std::string& b) const {
        return Base::ToLowerAscii(a) < Base::ToLowerAscii(b);
    }
};

/// HTTP headers by name, in any letter case.
using HeaderMap = std::map<std::string, std::string, HeaderNameOrder>;

// Returns a copy of the value; an absent header gives `nullopt`, a present but empty one gives "".
inline std::optional<std::string> FindHeader(const HeaderMap& headers, const std::string& name) {
    const auto found = headers.find(name);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Engine
