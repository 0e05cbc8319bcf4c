#pragma once

#include <optional>
#include <string>

#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"

namespace Borea {

BOREA_ENUM(ExpeditionQuestType, None, Quest, Resque);

/// A settler's task that is fulfilled over several expedition levels.
struct ExpeditionQuest {
    std::string Id;
    LocalityType Locality{};
    /// The city that the game travels to when the quest is started.
    LocalityType OpenLocality{};
    ExpeditionQuestType TargetType{};
    std::string UnlockQuestId;
    std::optional<std::string> TargetValue;
    List<Collectable> Rewards;

    /// How many levels complete the quest: the number of a target "count:4", and zero for any other target.
    int Count() const;

    static void Fields(auto&& field) {
        field("id", &ExpeditionQuest::Id);
        field("locality", &ExpeditionQuest::Locality);
        field("openLocality", &ExpeditionQuest::OpenLocality);
        field("targetType", &ExpeditionQuest::TargetType);
        field("unlockQuestId", &ExpeditionQuest::UnlockQuestId);
        field("targetValue", &ExpeditionQuest::TargetValue);
        field("rewards", &ExpeditionQuest::Rewards, CollectablesConverter{});
    }
};

}  // namespace Borea
