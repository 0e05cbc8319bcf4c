#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "framework/Framework.h"
#include "model/settlers/NpcType.h"

namespace Borea {

/// One authored line of a conversation. It can be a field of a template.
struct DialogLineData {
    /// `None` is the player.
    NpcType Author = NpcType::None;
    std::string LocalizationKey;
    /// What the line is about, if it has a picture.
    Sprite QuestImage;
    Vector3 QuestImageIconScale = Vector3::One;

    void Describe(Fields& field);
    /// Tells the player's lines from a settler's in a listing.
    Color FetchColor() const { return Author == NpcType::None ? Color{1, 0, 1} : Color{0, 1, 1}; }
};

struct DialogOverlayContext {
    std::vector<DialogLineData> Lines;
};

}  // namespace Borea
