/*
 * Moves a game past its quest line or to a chosen quest by replacing the journal. Skipping changes
 * the running world through its store and then persists that store's state. Restarting at a quest
 * works out the journal inside the callback that it gives to `RestartWith`, which saves the
 * changed world and starts the game again.
 */
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "model/actions/QuestActions.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/hud/ComingSoonBehaviour.h"
#include "support/Game.h"
#include "world/IWorldService.h"
#include "world/reducers/QuestHeadStart.h"

namespace Borea {

void Game::SkipQuestLine() {
    // Leaving here keeps `_hasQuestLineToSkip` as it was; the later returns come after it has been
    // cleared.
    if (Scenes::FindComponents<CoreBehaviour>().empty()) return;
    _hasQuestLineToSkip = false;

    auto& worlds = Resolve<IWorldService>();
    const WorldStore store = worlds.LatestInflateUnsafe();
    const Shared<Journal> journal = store ? store->State()->Journal : nullptr;
    if (!journal || journal->State != JournalState::Start) return;

    const Json shipped = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
    const bool wasSkipped = journal->ActiveQuestId.empty();
    // Only a journal that still stands at the first shipped quest, or has no active quest, is
    // touched.
    if (!wasSkipped && shipped["progress"]["quests"][0]["id"] != journal->ActiveQuestId) return;

    // The line has not really ended, so the notice that it has would only cover the joystick.
    for (const auto& notice : Scenes::FindComponents<ComingSoonBehaviour>(Inactive::Include)) notice->MarkShown();
    if (wasSkipped) return;
    // The new journal has no active quest, which is what `wasSkipped` tests, so a second call
    // dispatches nothing.
    store->Dispatch(JournalForceUpdated{Share(Journal{JournalState::Start})});
    worlds.PersistAsync(store->State()).Forget();
}

void Game::RestartAtQuest(const std::string& questId, const std::function<void(World::Builder&)>& changeWorld) {
    const auto params = Resolve<IParamsService>().Current<ParamsWrapper>();
    // A journal with nothing but the id is enough for the lookup, and an unknown id throws before
    // anything has been restarted.
    const auto quest = JournalQuery{Share(Journal{.ActiveQuestId = questId}), params}.Quest();
    if (!quest) throw ArgumentError("the quest line has no quest " + questId);

    _options.QuestLine = true;
    RestartWith([&](World::Builder& world) {
        if (changeWorld) changeWorld(world);
        // Built from a copy after `changeWorld` has run, so the head start takes its changes into
        // account.
        const QuestHeadStart start = NextComplete(World::Builder{world}.Build(), *params, quest);
        world.Journal =
            Share(Journal{start.Complete ? JournalState::Complete : JournalState::Start, questId, start.Value});
    });
}

}  // namespace Borea
