#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"
#include "model/expeditions/Objectives.h"

namespace Borea {

/// The level being played and the progress of its objectives, which may exceed what they ask for.
struct Expedition {
    using Builder = RecordBuilder<Expedition>;

    LocalityType Locality{};
    int Level = 0;
    /// The expedition quest whose variant of the level this is, if any.
    std::string QuestId;
    DateTime StartsAt;
    List<Destroyable> Destroys;
    List<Collectable> Collects;
    List<Slayable> Slays;
    List<Rescuable> Rescues;
    List<Blockerable> Blockers;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("locality", &Expedition::Locality);
        field("level", &Expedition::Level);
        field("questId", &Expedition::QuestId, Compare::Never{});
        field("startsAt", &Expedition::StartsAt);
        field("destroys", &Expedition::Destroys, Compare::ByItems{});
        field("collects", &Expedition::Collects, Compare::ByItems{});
        field("slays", &Expedition::Slays, Compare::ByItems{});
        field("rescues", &Expedition::Rescues, Compare::ByItems{});
        field("blockers", &Expedition::Blockers, Compare::ByItems{});
    }
};

}  // namespace Borea
