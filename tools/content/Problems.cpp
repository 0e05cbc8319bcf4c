/*
 * Keeps each problem as one line of a sorted set, so a repeated one is listed once.
 */
#include "content/Problems.h"

#include "base/Text.h"

namespace Tools {

void Problems::Add(std::string_view file, std::string_view node, std::string_view message) {
    _lines.insert(node.empty() ? fmt::format("{}: {}", file, message) : fmt::format("{}: {}: {}", file, node, message));
}

void Problems::ThrowIfAny() const {
    if (!IsEmpty()) throw Base::ContentError(Base::Join(_lines, "\n"));
}

}  // namespace Tools
