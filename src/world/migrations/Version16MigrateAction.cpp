/*
 * Aligns the world and the expedition levels with the quest line of the release. FixWorld gives a
 * finished journal its next quest before the quest position is read, since PlaceNewcomer and
 * ExpeditionsUpdate both compare positions with the active quest. Expedition levels are changed
 * through the expeditions service, not through the store. The user step takes the boat speed from
 * the configuration and removes rescue quests.
 */
#include "world/migrations/Version16MigrateAction.h"

#include "framework/params/IParamsService.h"
#include "model/user/Properties.h"
#include "world/IExpeditionsService.h"
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

void CollectionsFlowUpdate(IStore<World>& store, const ParamsWrapper& params) {
    const Newcomer archaeologist{.Id = "archaeologist",
                                 .Type = NpcType::Archaeologist,
                                 .Building = BuildingType::ArchaeologicalTent,
                                 .ReplacesId = "villager-8.2",
                                 .MarkerQuestId = "sell-fossil-1",
                                 .AtWork = {{12.38f, 0, 15.24f}, 180},
                                 .Frozen = {{38.91f, 0, -10.14f}, -169.6f}};
    if (!PlaceNewcomer(store, archaeologist, params)) return;
    Trader::Builder trader{OrBlank(store.State()->Trader)};
    // For a player who is past the quest, the shovel leaves the traded tools and is handed over
    // directly below.
    trader.TradedTools = trader.TradedTools.Without(Where(&Tool::Type, ToolType::DigShovel));
    store.Dispatch(TraderUpdated{trader.Build()});
    store.Dispatch(ToolAdded{ToolType::DigShovel, 1});
}

/// The level whose quest started last, and of those with one quest the last; none when no level's quest has started.
Shared<ExpeditionLevel> HighestReached(const std::vector<Shared<ExpeditionLevel>>& levels, int questPosition,
                                       const ParamsWrapper& params) {
    const auto unlockPosition = [&](const auto& level) { return QuestPosition(level->UnlockQuestId, params); };
    return LastOrDefault(OrderBy(levels, unlockPosition), [&](const auto& level) {
        // QuestPosition gives -1 for an unlock quest that is not configured, and without the first
        // test such a level would count as reached. With unlock positions -1, 3, 8 and 15 and a
        // quest position of 10, the level at 8 is chosen.
        return unlockPosition(level) >= 0 && unlockPosition(level) <= questPosition;
    });
}

Shared<ExpeditionIndex> WithoutRescueQuests(const Shared<ExpeditionIndex>& record) {
    // An absent list is passed through as absent.
    if (!record->Quests.IsPresent()) return record;
    return With(record, &ExpeditionIndex::Quests,
                record->Quests.Without(Where(&ExpeditionQuestIndex::Type, ExpeditionQuestType::Resque)));
}

/// The pier comes locked, for the fishing that it opens later.
void FishingFlowUpdate(IStore<World>& store, const ParamsWrapper& params) {
    AddConfiguredBuilding(store, BuildingType::Pier, BuildingState::Locked, params);
}

void ObstaclesUpdate(IStore<World>& store) {
    Sweep<ObstacleUpdated>(store, &World::Obstacles, [](Obstacle& obstacle) { obstacle.Clean = true; });
}

}  // namespace

void Version16MigrateAction::FixWorld(IStore<World>& store) {
    const auto params = _params.Current<ParamsWrapper>();
    UpdateAbGroup(store, *params);
    ContinueFinishedJournal(store, "talk-shaman-save-FS-2", JournalState::Start, "");
    FishingFlowUpdate(store, *params);
    CollectionsFlowUpdate(store, *params);
    // ContinueFinishedJournal has made sure above that a journal with an active quest exists, so
    // it is read here without a check.
    ExpeditionsUpdate(store.State()->Journal->ActiveQuestId, *params);
    ObstaclesUpdate(store);
}

void Version16MigrateAction::ExpeditionsUpdate(const std::string& activeQuestId, const ParamsWrapper& params) {
    const List<ExpeditionIndex> records = Props()->Expeditions;
    const int questPosition = QuestPosition(activeQuestId, params);
    for (const auto& [locality, variants] : GroupBy(OrBlank(params.Expeditions).Levels, &ExpeditionLevel::Locality)) {
        // Levels that belong to an expedition quest are left as they are.
        const auto levels = Filter(variants, [](const auto& level) { return level->ExpeditionQuestId.empty(); });
        const auto highest = HighestReached(levels, questPosition, params);
        const auto record = FirstOrDefault(records, Where(&ExpeditionIndex::Locality, locality));
        if (!highest || !record) continue;
        // Compared by level number: with level 3 as the highest, levels 1 to 3 count as reached
        // and level 4 does not.
        for (const auto& level : levels)
            AlignLevelAsync(*record, level->Level, level->Level <= highest->Level).Forget();
    }
}

Task<> Version16MigrateAction::AlignLevelAsync(const ExpeditionIndex& record, int level, bool isReached) {
    using enum ExpeditionLevelState;
    const auto entry = FirstOrDefault(record.Levels, Where(&ExpeditionLevelIndex::Level, level));
    if (!entry) {
        return isReached ? _expeditions.LevelUnlockAsync(record.Locality, level)
                         : _expeditions.LevelAddAsync(record.Locality, level);
    }
    // Relies on Locked ranking below the open states. A reached level that is Completed stays so,
    // and a Locked one becomes Viewed; a level that is not reached is set to Locked, even from
    // Completed.
    const auto openState = entry->State > Locked ? entry->State : Viewed;
    return _expeditions.LevelUpdateAsync(record.Locality, level, isReached ? openState : Locked);
}

Task<> Version16MigrateAction::UserUpdateAsync() {
    Properties::Builder next{*Props()};
    // Without develop settings this step stores nothing.
    if (!next.DevelopSettings) return {};
    const auto params = _params.Current<ParamsWrapper>();
    next.DevelopSettings = With(next.DevelopSettings, &DevelopSettings::BoatSpeed,
                                PlayerExtensions::Value(OrBlank(params->Character).Speeds, MovementType::Boat));
    // Goes by the quest type on the entries, which the upgrade to 0.15 fills in.
    next.Expeditions = Map(next.Expeditions, WithoutRescueQuests);
    return StoreAsync(next.Build());
}

}  // namespace Borea
