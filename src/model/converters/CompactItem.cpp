/*
 * Splits an item at its colons and reports a missing part by name, and refuses names that would
 * collide with the separators of a compact text.
 */
#include "model/converters/CompactItem.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

namespace Borea {

CompactItem::CompactItem(std::string_view text) : _parts(Base::Split(text, ':')) {}

const std::string& CompactItem::operator[](std::size_t index) const {
    // The message counts parts from 1: index 1 of "wood" is reported as part 2.
    if (index >= _parts.size()) {
        throw Base::FormatError(Base::Format("{0} has no part {1}", Base::Quoted(Base::Join(_parts, ":")), index + 1));
    }
    return _parts[index];
}

void RejectSeparators(std::string_view name, std::string_view separators) {
    // Each character of `separators` counts on its own, and an empty name passes.
    if (name.find_first_of(separators) == std::string_view::npos) return;
    throw Base::ContentError(
        Base::Format("{0} cannot be saved: it holds one of \"{1}\"", Base::Quoted(name), separators));
}

}  // namespace Borea
