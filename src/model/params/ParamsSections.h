/*
 * Describes the sections of the remote configuration as plain records, each pairing its members
 * with a static `Fields` that hands a visitor the key and the member pointer of every one. Generic
 * code walks the records through it: `NegativeFinder` builds its paths from the keys and follows
 * the pointers down through lists and shared records. A member left out of `Fields` is invisible
 * to such walks. `ParamsWrapper` holds each section by a pointer that may be null, so an absent
 * section differs from one whose lists are empty.
 */
#pragma once

#include "model/activities/Hole.h"
#include "model/activities/TraderValue.h"
#include "model/activities/TrainValue.h"
#include "model/ads/AdOfferTrigger.h"
#include "model/ads/Placement.h"
#include "model/buildings/BuildingLevels.h"
#include "model/buildings/BuildingValue.h"
#include "model/buildings/Factory.h"
#include "model/character/CharacterValues.h"
#include "model/character/ToolLevels.h"
#include "model/collectables/CollectableValues.h"
#include "model/collections/CollectionsValue.h"
#include "model/enemies/EnemyEntry.h"
#include "model/expeditions/BlockerValue.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/expeditions/ExpeditionQuest.h"
#include "model/objects/Emitter.h"
#include "model/objects/SinkValue.h"
#include "model/params/BaseValuesWrapper.h"
#include "model/quests/ProgressValues.h"
#include "model/quests/QuestValue.h"
#include "model/settlers/CounterOrders.h"
#include "model/settlers/NpcEntry.h"
#include "model/store/Product.h"

namespace Borea {

/// Advert placements.
struct AdsWrapper {
    List<Placement> Placements;

    // The visitor gets a pointer to member rather than a value, so one static function serves
    // every instance. From the root, the first placement has the path `ads.placements[0]`.
    static void Fields(auto&& field) { field("placements", &AdsWrapper::Placements); }
};

/// The bonfire's levels.
struct BonfireWrapper {
    // `UpgradeQuery` finds a level by its own number, not by its position here; if two entries
    // share a number, the first one wins.
    List<BonfireLevel> Levels;

    static void Fields(auto&& field) { field("levels", &BonfireWrapper::Levels); }
};

/// Buildings and their levels.
struct BuildingsWrapper {
    List<BuildingValue> Values;
    // Each record carries a building's type and id, by which `UpgradeQuery` picks out the levels
    // of a single dormitory.
    List<BuildingLevel> Levels;

    static void Fields(auto&& field) {
        field("values", &BuildingsWrapper::Values);
        field("levels", &BuildingsWrapper::Levels);
    }
};

/// Refills, giveaways and exchange rates of collectables.
struct CollectablesWrapper {
    List<CollectableValue> Values;
    List<FreeCollectable> Ads;
    List<CollectableExchange> Exchanges;
    List<AdOfferTrigger> Triggers;

    static void Fields(auto&& field) {
        field("values", &CollectablesWrapper::Values);
        field("ads", &CollectablesWrapper::Ads);
        field("exchanges", &CollectablesWrapper::Exchanges);
        field("triggers", &CollectablesWrapper::Triggers);
    }
};

/// Food orders.
struct CounterWrapper {
    List<CounterOrders> Orders;

    static void Fields(auto&& field) { field("orders", &CounterWrapper::Orders); }
};

/// Fields that grow back.
struct EmittersWrapper {
    List<EmitterValue> Values;

    static void Fields(auto&& field) { field("values", &EmittersWrapper::Values); }
};

/// Kinds of enemies and their areas.
struct EnemiesWrapper {
    List<EnemyEntry> Entries;
    List<EnemyAreaEntry> Areas;

    static void Fields(auto&& field) {
        field("entries", &EnemiesWrapper::Entries);
        field("areas", &EnemiesWrapper::Areas);
    }
};

/// Expedition localities, levels and quests.
struct ExpeditionsWrapper {
    List<ExpeditionValue> Values;
    List<ExpeditionLevel> Levels;
    List<ExpeditionQuest> Quests;

    static void Fields(auto&& field) {
        field("values", &ExpeditionsWrapper::Values);
        field("levels", &ExpeditionsWrapper::Levels);
        field("quests", &ExpeditionsWrapper::Quests);
    }
};

/// What factories make.
struct FactoriesWrapper {
    List<FactoryValue> Values;

    static void Fields(auto&& field) { field("values", &FactoriesWrapper::Values); }
};

/// The settlers.
struct NpcWrapper {
    List<NpcEntry> Entries;

    static void Fields(auto&& field) { field("entries", &NpcWrapper::Entries); }
};

/// The tuning values.
struct ValuesWrapper {
    // May be null even when the section itself is there: `MissingSections` then reports
    // `params.default`, and `WithLivableDelays` gives back the configuration it was handed.
    Shared<BaseValuesWrapper> Default;

    // `WithLivableDelays` rebuilds this wrapper from `Default` alone, so a second field added here
    // must be carried over there too, or it is lost whenever a delay is changed.
    static void Fields(auto&& field) { field("default", &ValuesWrapper::Default); }
};

/// The character's speeds, boosters and capacities.
struct CharacterWrapper {
    List<SpeedValue> Speeds;
    List<BoosterValue> Boosters;
    List<CapacityValue> Capacities;

    static void Fields(auto&& field) {
        field("speeds", &CharacterWrapper::Speeds);
        field("boosters", &CharacterWrapper::Boosters);
        field("capacities", &CharacterWrapper::Capacities);
    }
};

/// The quest line in order of play, and everything keyed to a quest.
struct ProgressWrapper {
    // Position carries meaning: `IsQuestCompleted` compares indices in this list. With the active
    // quest at 4, those at 0 to 3 are done, so moving a quest changes what counts as done.
    List<QuestValue> Quests;
    // These and the lists below refer to quests by id text, so a renamed quest must be renamed in
    // them as well.
    List<CutsceneValue> Cutscenes;
    List<SickValue> Sicks;
    List<EventValue> Events;
    List<SignValue> Signs;

    static void Fields(auto&& field) {
        field("quests", &ProgressWrapper::Quests);
        field("cutscenes", &ProgressWrapper::Cutscenes);
        field("sicks", &ProgressWrapper::Sicks);
        field("events", &ProgressWrapper::Events);
        field("signs", &ProgressWrapper::Signs);
    }
};

/// Delivery points and blockers.
struct SinksWrapper {
    List<SinkValue> Values;
    List<BlockerValue> Blockers;

    static void Fields(auto&& field) {
        field("values", &SinksWrapper::Values);
        field("blockers", &SinksWrapper::Blockers);
    }
};

/// The product catalogue.
struct StoreWrapper {
    List<Product> Products;

    // The key differs from the member's name, so paths to products start with `store.default`, not
    // `store.products`.
    static void Fields(auto&& field) { field("default", &StoreWrapper::Products); }
};

/// The levels of the pickaxe and the bow.
struct ToolsWrapper {
    List<PickaxeLevel> PickaxeLevels;
    List<BowLevel> BowLevels;

    // The keys drop the `Levels` of the member names, so the second bow level is found under
    // `tools.bow[1]`.
    static void Fields(auto&& field) {
        field("pickaxe", &ToolsWrapper::PickaxeLevels);
        field("bow", &ToolsWrapper::BowLevels);
    }
};

/// The trading post's offers.
struct TraderWrapper {
    List<TraderValue> Values;

    static void Fields(auto&& field) { field("values", &TraderWrapper::Values); }
};

/// Train rides.
struct TrainWrapper {
    List<TrainValue> Values;

    static void Fields(auto&& field) { field("values", &TrainWrapper::Values); }
};

/// Dig holes.
struct HolesWrapper {
    List<HoleValue> Values;

    static void Fields(auto&& field) { field("values", &HolesWrapper::Values); }
};

/// The collections.
struct CollectionsWrapper {
    List<CollectionsValue> Values;

    static void Fields(auto&& field) { field("values", &CollectionsWrapper::Values); }
};

}  // namespace Borea
