#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Base {

/// A JSON value whose objects keep their order. Include <nlohmann/json.hpp> in the source file that looks inside one.
using Json = nlohmann::ordered_json;

enum class JsonComments { Rejected, Allowed };

/// Nesting beyond this is refused, since reading and freeing it would recurse.
inline constexpr int MaxJsonDepth = 64;

/// Throws a `FormatError` that says where the text is wrong. Authored content may hold comments.
Json ParseJson(std::string_view text, JsonComments comments = JsonComments::Rejected);

}  // namespace Base
