/*
 * Records an owned sickle with the trader, gives a finished journal a new quest and clears the ice
 * fields, then folds the user's expedition records into one for each locality. The world fixes
 * touch separate parts of the state. The user step groups the old records by locality, and
 * LevelsFrom turns a group into level states, relying on the order of the records in it.
 */
#include "world/migrations/Version11MigrateAction.h"

#include "model/user/Properties.h"
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

/// A sickle that the player owns counts as traded.
void TraderUpdate(IStore<World>& store) {
    const Shared<World> world = store.State();
    const auto isSickle = Where(&Tool::Type, ToolType::Sickle);
    const Shared<Tool> sickle = FirstOrDefault(OrBlank(world->Character).Tools, isSickle);
    Trader::Builder trader{OrBlank(world->Trader)};
    // Without the second test a sickle that was already traded would be listed twice.
    if (!sickle || Any(trader.TradedTools, isSickle)) return;
    if (trader.TradedItems.IsPresent()) trader.TradedItems = WithoutAbsent(trader.TradedItems);
    trader.TradedTools = trader.TradedTools.With(sickle);
    store.Dispatch(TraderUpdated{trader.Build()});
}

/// Of the levels that were neither completed nor viewed, only one with no open level before it is unlocked.
List<ExpeditionLevelIndex> LevelsFrom(const std::vector<Shared<ExpeditionIndex>>& oldRecords) {
    using enum ExpeditionLevelState;
    List<ExpeditionLevelIndex>::Vector levels;
    bool hasOpenLevel = false;
    for (const auto& record : oldRecords) {
        const auto untouched = hasOpenLevel ? Locked : Unlocked;
        const auto state = record->Completed ? Completed : (record->Viewed ? Viewed : untouched);
        // Updated after the state is chosen, so that the first untouched level still opens:
        // completed, untouched, untouched becomes Completed, Unlocked, Locked, while completed,
        // viewed, untouched becomes Completed, Viewed, Locked.
        hasOpenLevel = hasOpenLevel || state != Completed;
        levels.push_back(Share(ExpeditionLevelIndex{.Level = record->Level, .State = state}));
    }
    return levels;
}

/// The ice fields are laid anew from the content.
void AufeisesUpdate(IStore<World>& store) {
    store.Dispatch(AufeisesRemoved{});
}

}  // namespace

void Version11MigrateAction::FixWorld(IStore<World>& store) {
    TraderUpdate(store);
    ContinueFinishedJournal(store, "build-mine", JournalState::Complete);
    AufeisesUpdate(store);
}

Task<> Version11MigrateAction::UserUpdateAsync() {
    const auto properties = Props();
    // A user without expedition records has nothing to fold, and nothing is stored.
    if (!properties->Expeditions.IsPresent()) return {};
    const auto records = Map(GroupBy(properties->Expeditions, &ExpeditionIndex::Locality), [](const auto& group) {
        return Share(ExpeditionIndex{group.first, LevelsFrom(group.second)});
    });
    return StoreAsync(With(properties, &Properties::Expeditions, records));
}

}  // namespace Borea
