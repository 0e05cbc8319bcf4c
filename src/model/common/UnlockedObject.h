#pragma once

#include <string>
#include <string_view>

#include "model/common/Kinds.h"

namespace Borea {

/// A reference to one world object.
struct UnlockedObject {
    ObjectType Type = ObjectType::None;
    std::string Id;
    /// Up to the list's reader: a source's amount, a settler's state or a level number.
    std::string Postfix;

    /// Reads "building:smithy,source:logs:5"; an empty text gives an empty list. Throws `FormatError`.
    static List<UnlockedObject> ParseList(std::string_view text);

    static void Fields(auto&& field) {
        field("type", &UnlockedObject::Type);
        field("id", &UnlockedObject::Id);
        field("postfix", &UnlockedObject::Postfix);
    }
};

}  // namespace Borea
