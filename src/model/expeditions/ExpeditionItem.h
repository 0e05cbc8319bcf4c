#pragma once

#include <string>
#include <string_view>

#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"

namespace Borea {

/// Something that a level requires or costs: a tool of some level, or else a collectable.
struct ExpeditionItem {
    Shared<Borea::Tool> Tool;
    Shared<Borea::Collectable> Collectable;
};

/// "wood:10,pickaxe:2". A name that is neither a tool nor a collectable is dropped; a bad number is an error.
struct ExpeditionItemsConverter {
    static std::string Write(const List<ExpeditionItem>& items);
    static List<ExpeditionItem> Read(std::string_view text);
};

}  // namespace Borea
