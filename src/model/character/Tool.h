#pragma once

#include "model/converters/Converters.h"

namespace Borea {

BOREA_ENUM(ToolType, None, Shovel, Pickaxe, Bow, Sickle, Lamp, DigShovel);

/// A tool at a level.
struct Tool {
    ToolType Type = ToolType::None;
    int Level = 0;

    /// The one instance that stands for no tool.
    static const Shared<Tool>& Empty() {
        static const Shared<Tool> empty = Share(Tool{});
        return empty;
    }

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }
    friend bool operator==(const Tool& a, const Tool& b) { return a.Equals(b); }

    static void Fields(auto&& field) {
        field("type", &Tool::Type);
        field("level", &Tool::Level);
    }
};

/// "pickaxe:2".
using ToolConverter = KindAndNumberConverter<Tool, &Tool::Level>;

}  // namespace Borea
