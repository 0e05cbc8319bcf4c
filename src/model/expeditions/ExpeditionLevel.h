#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/collectables/Amountable.h"
#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"
#include "model/expeditions/ExpeditionItem.h"
#include "model/expeditions/Objectives.h"

namespace Borea {

/// Which world a level plays in. A part that the level's version text leaves out is absent.
struct ExpeditionLevelVersion {
    /// The world content to load.
    std::string Id;
    /// Selects objects and the world's rotation; absent or empty for the default world.
    std::optional<std::string> Variation;
    /// Selects material and mesh swaps.
    std::optional<std::string> Style;
};

/// One locality that expeditions go to.
struct ExpeditionValue {
    LocalityType Locality{};
    std::string UnlockQuestId;
    /// Whether the map scrolls to it when it has something to do.
    bool FromMap = false;

    static void Fields(auto&& field) {
        field("locality", &ExpeditionValue::Locality);
        field("unlockQuestId", &ExpeditionValue::UnlockQuestId);
        field("fromMap", &ExpeditionValue::FromMap);
    }
};

/// One playable level of a locality.
struct ExpeditionLevel {
    std::optional<std::string> VersionText;
    LocalityType Locality{};
    int Level = 0;
    std::string UnlockQuestId;
    /// Set on the variant of a level that is played while that expedition quest is active.
    std::string ExpeditionQuestId;
    /// To be held at the start; no other carried collectables go along.
    List<ExpeditionItem> Required;
    List<ExpeditionItem> Cost;
    List<Destroyable> DestroyObjectives;
    List<Collectable> CollectObjectives;
    List<Slayable> SlayObjectives;
    List<Rescuable> ResqueObjectives;
    List<Blockerable> BlockerableObjectives;
    List<Collectable> Rewards;
    /// What the level's advert stands give, one entry for each stand.
    List<Collectable> RewardedOffers;

    /// Reads "id:variation:style"; throws for a level without a version.
    ExpeditionLevelVersion Version() const;

    static void Fields(auto&& field) {
        field("version", &ExpeditionLevel::VersionText);
        field("locality", &ExpeditionLevel::Locality);
        field("level", &ExpeditionLevel::Level);
        field("unlockQuestId", &ExpeditionLevel::UnlockQuestId);
        field("expeditionQuestId", &ExpeditionLevel::ExpeditionQuestId);
        field("required", &ExpeditionLevel::Required, ExpeditionItemsConverter{});
        field("cost", &ExpeditionLevel::Cost, ExpeditionItemsConverter{});
        field("destroyObjectives", &ExpeditionLevel::DestroyObjectives, DestroyablesConverter{});
        field("collectObjectives", &ExpeditionLevel::CollectObjectives, CollectablesConverter{});
        field("slayObjectives", &ExpeditionLevel::SlayObjectives, SlayablesConverter{});
        field("resqueObjectives", &ExpeditionLevel::ResqueObjectives, ResqueablesConverter{});
        field("blockerableObjectives", &ExpeditionLevel::BlockerableObjectives, BlockerablesConverter{});
        field("rewards", &ExpeditionLevel::Rewards, CollectablesConverter{});
        field("rewardedOffers", &ExpeditionLevel::RewardedOffers, CollectablesConverter{});
    }
};

inline namespace ExpeditionLevelExtensions {

/// What to destroy, slay, collect, rescue and unblock, in that order.
std::vector<Shared<IAmountable>> AsObjectives(const ExpeditionLevel& level);

}  // namespace ExpeditionLevelExtensions

}  // namespace Borea
