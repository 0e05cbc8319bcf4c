/*
 * Dispatches the configured indigestion for a world with permanent hunger, resets obstacles to the
 * base type and takes a finished journal on to the gold-ore quest. The quest's progress text is
 * computed from what the player already holds. The cutscene change belongs to the new quest, so it
 * is made only for a finished journal.
 */
#include "world/migrations/Version12MigrateAction.h"

#include "framework/params/IParamsService.h"
#include "model/user/Properties.h"
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

void SicksUpdate(IStore<World>& store, const ParamsWrapper& params) {
    if (!OrBlank(store.State()->Hunger).Permanent) return;
    const auto sickness =
        FirstOrDefault(OrBlank(params.Progress).Sicks, Where(&SickValue::Type, SickType::Indigestion));
    store.Dispatch(NpcSickUpdated{OrBlank(sickness).Id});
}

void JournalUpdate(IStore<World>& store, const ParamsWrapper& params) {
    const Shared<QuestValue> quest = First(OrBlank(params.Progress).Quests, HasId("collect-goldOre-1"));
    const CollectableQuestValue goal = quest->TargetValueAs<CollectableQuestValue>().value();
    // A player who holds 7 of the goal's kind gets the goal with the amount 7 as progress text.
    const int held = CombinedInventory(*store.State()).Safe(goal.Value->Type);
    ContinueFinishedJournal(store, quest->Id, JournalState::Complete, goal.WithAmount(held).AsString());
}

void ObstaclesUpdate(IStore<World>& store) {
    Sweep<ObstacleUpdated>(store, &World::Obstacles, [](Obstacle& obstacle) { obstacle.Type = ObstacleType::Base; });
}

}  // namespace

void Version12MigrateAction::FixWorld(IStore<World>& store) {
    const auto params = _params.Current<ParamsWrapper>();
    SicksUpdate(store, *params);
    ObstaclesUpdate(store);
    // Tested once for both steps, as JournalUpdate sets an active quest and the test would fail
    // after it.
    if (HasNoActiveQuest(store)) {
        JournalUpdate(store, *params);
        UpdateWatchedCutscenes();
    }
}

/// The train's cutscene now follows the gold-ore quest, and must be able to play again.
void Version12MigrateAction::UpdateWatchedCutscenes() {
    const auto properties = Props();
    List<std::string> played = properties->PlayedCutscenes;
    // An absent list stays absent.
    if (played.IsPresent()) played = played.Without([](const std::string& id) { return id == "braking-train"; });
    StoreAsync(With(properties, &Properties::PlayedCutscenes, played)).Forget();
}

}  // namespace Borea
