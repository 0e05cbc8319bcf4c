/*
 * Gives running trades their offer ids, starts a finished journal on a new quest, adds three
 * buildings with fixed ids and clears obsolete settler states. The user step then copies quests
 * from the flat list into the expedition records. It takes a quest's locality from the
 * configuration and finds the record by it, so the records must already carry their localities.
 */
#include "world/migrations/Version14MigrateAction.h"

#include "framework/params/IParamsService.h"
#include "model/user/Properties.h"
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

/// Running trades that still lack an id get one, and move behind the others.
void FixTrader(IStore<World>& store, const ParamsWrapper& params) {
    const Shared<Trader> trader = store.State()->Trader;
    if (!trader) return;
    const auto lacksId = HasId("");
    const List<TradeItem> converted =
        Map(Filter(trader->ActiveItems, lacksId), [&](const auto& item) { return KeyedByOffer(*item, params); });
    // With A and C having ids and B between them lacking one, the result is A, C, B; B is gone if
    // no offer matches it.
    const auto items = Concat(trader->ActiveItems.Without(lacksId), WithoutAbsent(converted));
    store.Dispatch(TraderUpdated{With(trader, &Trader::ActiveItems, items)});
}

void BuildingsUpdate(IStore<World>& store) {
    const Building added[] = {
        {"varada-circus", BuildingType::VaradaCircus, BuildingState::Locked, 1},
        {"varada-circus-trailer", BuildingType::VaradaCircusTrailer, BuildingState::Locked, 1},
        {"exit-point-varada", BuildingType::ExitPoint, BuildingState::Active, 1},
    };
    for (const Building& building : added) store.Dispatch(BuildingAdded{Share(building)});
}

void ResetJournal(IStore<World>& store) {
    ContinueFinishedJournal(store, "talk-mayor-3", JournalState::Start);
}

}  // namespace

void Version14MigrateAction::FixWorld(IStore<World>& store) {
    FixTrader(store, *_params.Current<ParamsWrapper>());
    ResetJournal(store);
    BuildingsUpdate(store);
    Sweep<NpcUpdated>(store, &World::Npc, DropObsoleteState);
}

/// Files each quest under its locality. The old list stays as it is.
Task<> Version14MigrateAction::UserUpdateAsync() {
    const auto params = _params.Current<ParamsWrapper>();
    Properties::Builder next{*Props()};
    for (const auto& entry : next.ExpeditionQuests) {
        const auto quest = FirstOrDefault(OrBlank(params->Expeditions).Quests, HasId(entry->Id));
        // A quest that is not configured, or whose locality has no record, stays in the old list
        // alone.
        if (!quest) continue;
        const auto inLocality = Where(&ExpeditionIndex::Locality, quest->Locality);
        // Read from next on each pass, so a second quest of the same locality joins the record
        // that already holds the first.
        const auto record = FirstOrDefault(next.Expeditions, inLocality);
        if (!record) continue;
        next.Expeditions =
            Replacing(next.Expeditions, inLocality, With(record, &ExpeditionIndex::Quests, record->Quests.With(entry)));
    }
    return StoreAsync(next.Build());
}

}  // namespace Borea
