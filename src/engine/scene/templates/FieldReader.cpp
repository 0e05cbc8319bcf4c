/*
 * Matches the names that a `Describe` asks for against the given values and marks those it used,
 * so `RejectUnknown` makes sense only after the `Describe` has run.
 */
#include "engine/scene/templates/FieldReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

void FieldReader::RejectUnknown() const {
    const auto unused = std::ranges::find(_given, false, &Given::IsUsed);
    if (unused != _given.end()) throw ContentError(fmt::format("there is no field \"{}\"", unused->Name));
}

void FieldReader::Visit(std::string_view name, bool required, void* member, Reader read) {
    const auto given = std::ranges::find(_given, name, &Given::Name);
    // A null counts as missing for a required field, while for an optional one it is passed on to
    // the reader. An optional field that was not given leaves its member untouched.
    if (required && (given == _given.end() || given->Value.IsNull())) {
        throw ContentError(fmt::format("\"{}\" must be set", name));
    }
    if (given == _given.end()) return;
    given->IsUsed = true;
    Detail::ReadWithin(name, [&] { read(given->Value, member); });
}

}  // namespace Engine
