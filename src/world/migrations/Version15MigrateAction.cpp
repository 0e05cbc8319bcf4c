/*
 * Brings in test-group values, a new settler, boosters and the flags earned by quests, in stages
 * around the base steps. A stored entry is deleted first, then the world and user steps run.
 * UpdateParamsAsync comes last because it reads the persisted journal and the booster list that
 * the user step has just stored. It inflates the world a second time, as the first store lives
 * only inside the base step.
 */
#include "world/migrations/Version15MigrateAction.h"

#include "framework/params/IParamsService.h"
#include "framework/storage/IStorageService.h"
#include "model/quests/JournalQuery.h"
#include "model/user/Properties.h"
#include "world/IWorldService.h"
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

void PotionMakerFlowUpdate(IStore<World>& store, const ParamsWrapper& params) {
    const Newcomer potionMaker{.Id = "potion-maker",
                               .Type = NpcType::PotionMaker,
                               .Building = BuildingType::PotionsFactory,
                               .ReplacesId = "villager-7.1",
                               .MarkerQuestId = "use-potionSpeed-1",
                               .AtWork = {{34.17f, 0, 0.85f}, 180},
                               .Frozen = {{-15.25f, 0, 16.21f}, -21.2f}};
    // The starter potions go to a player who is past the quest, since that player finds the
    // settler at work without the rescue.
    if (!PlaceNewcomer(store, potionMaker, params)) return;
    const auto potions =
        Collectable::Of(CollectableType::PotionSpeed, params.Values->Default->BootstrapSpeedPotionValue);
    store.Dispatch(InventoryUpdated{InventoryType::World, UpdateType::Add, ResourceSourceType::Migration, {potions}});
}

void NpcUpdate(Npc& npc) {
    // Building wins over BuildingId when both are set, and its floor is kept: floor 2 stays 2,
    // while a settler with just a BuildingId is put on floor 1.
    if (npc.Building && !npc.Building->Id.empty()) {
        npc.Building = Share(BuildingIndex{.Id = npc.Building->Id, .Floor = npc.Building->Floor, .Inside = true});
    } else if (!npc.BuildingId.empty()) {
        npc.Building = Share(BuildingIndex{.Id = npc.BuildingId, .Floor = 1});
    }
    DropObsoleteState(npc);
}

Shared<ExpeditionIndex> WithQuestTypes(const Shared<ExpeditionIndex>& record, const ParamsWrapper& params) {
    return With(record, &ExpeditionIndex::Quests, Map(record->Quests, [&](const Shared<ExpeditionQuestIndex>& entry) {
                    const auto quest = FirstOrDefault(OrBlank(params.Expeditions).Quests, HasId(entry->Id));
                    // A quest that is not configured gets the type of a blank quest value.
                    return With(entry, &ExpeditionQuestIndex::Type, OrBlank(quest).TargetType);
                }));
}

List<BoosterIndex> BoostersFrom(const Shared<PowerfulPickaxeIndex>& pickaxe) {
    const auto speed = Share(BoosterIndex{.Type = BoosterType::Speed});
    // The speed booster is in both results, because UpdateParamsAsync later looks it up with
    // First. An existing pickaxe passes on its active flag and its end time.
    if (!pickaxe) return {speed};
    return {Share(BoosterIndex{BoosterType::Powerful, true, pickaxe->Active, pickaxe->EndsAt}), speed};
}

/// The kinds of the world inventory come first in the character's order, the last one foremost.
void SortingCollectables(IStore<World>& store) {
    store.Dispatch(CollectablesSortingUpdated{Map(store.State()->Collectables, &Collectable::Type)});
}

void SourcesUpdate(IStore<World>& store) {
    Sweep<SourceUpdated>(store, &World::Sources, [](Source& source) { source.Unlocked = true; });
}

}  // namespace

Task<> Version15MigrateAction::RunStepsAsync() {
    co_await _storage.DeleteAsync("tarnis.params.latest");
    co_await ReleaseMigrateAction::RunStepsAsync();
    co_await UpdateParamsAsync();
}

void Version15MigrateAction::FixWorld(IStore<World>& store) {
    const auto params = _params.Current<ParamsWrapper>();
    UpdateAbGroup(store, *params);
    // Comes before the potions are added, so the dispatched order lists the kinds held until then.
    SortingCollectables(store);
    PotionMakerFlowUpdate(store, *params);
    Sweep<NpcUpdated>(store, &World::Npc, NpcUpdate);
    SourcesUpdate(store);
}

Task<> Version15MigrateAction::UserUpdateAsync() {
    const auto params = _params.Current<ParamsWrapper>();
    Properties::Builder next{*Props()};
    next.Expeditions = Map(next.Expeditions, [&](const auto& record) { return WithQuestTypes(record, *params); });
    next.Boosters = BoostersFrom(next.PowerfulPickaxeIndex);
    return StoreAsync(next.Build());
}

Task<> Version15MigrateAction::UpdateParamsAsync() {
    const WorldStore store = co_await Worlds().InflateAsync();
    // Without a stored world there is no journal to judge by, and the properties stay as the user
    // step left them.
    if (!store) co_return;
    const Shared<Journal> journal = store->State()->Journal;
    const auto params = _params.Current<ParamsWrapper>();
    const List<BoosterValue>& boosters = OrBlank(params->Character).Boosters;

    Properties::Builder next{*Props()};
    // Built from the journal and the configuration; the earlier ParamsIndex is not passed in.
    next.ParamsIndex = WithEarnedFlags(nullptr, journal, params);
    next.DevelopSettings = With(next.DevelopSettings, &DevelopSettings::BoosterSpeedFactor,
                                PlayerExtensions::Factor(boosters, BoosterType::Speed));
    // The pickaxe's quest decides here, not the speed booster's own.
    if (IsQuestCompleted(journal, params, PlayerExtensions::AfterQuestId(boosters, BoosterType::Powerful))) {
        const auto isSpeed = Where(&BoosterIndex::Type, BoosterType::Speed);
        next.Boosters =
            Replacing(next.Boosters, isSpeed, With(First(next.Boosters, isSpeed), &BoosterIndex::Enabled, true));
    }
    co_await StoreAsync(next.Build());
}

}  // namespace Borea
