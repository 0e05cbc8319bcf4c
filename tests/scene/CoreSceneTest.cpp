/*
 * Runs the core scene in a Game and checks which changes take hold and which outlast a restart, an
 * absence or a move between towns. The tests start from a default, tuned or rebuilt world and act
 * on it by dispatching to the store, walking the character or calling a scene component. They then
 * read the game's state back, and several read it once more after a restart to show that it was
 * saved.
 */
#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "support/Game.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

using enum CollectableType;

void Spend(Game& game, CollectableType type, int amount) {
    game.Store().Dispatch(
        InventoryUpdated{InventoryType::World, UpdateType::Remove, {}, {Collectable::Of(type, amount)}});
}

// The refill is an activity in the state with the id "energy", present only while energy is below
// its cap.
bool IsRefilling(const Game& game) {
    return Any(game.State()->Activities, Where(&Activity::Id, "energy"));
}

LocalityType ShownLocality() {
    return Scenes::FindComponents<WorldBehaviour>().at(0)->Locality;
}

TEST(CoreScene, QuittingKeepsTheWorldAndBeingKilledKeepsTheLastSave) {
    Game game;
    EXPECT_THAT(game.State()->LocalitiesMarked, testing::ElementsAre(LocalityType::Home));
    game.RestartWith([](World::Builder& world) { world.Collectables = {Collectable::Of(Soft, 10)}; });

    // The first spend leaves 10 - 3 = 7, which the restart saves. The second leaves 4, but the
    // kill drops it, so 7 comes back.
    Spend(game, Soft, 3);
    game.Restart();
    Spend(game, Soft, 3);
    game.Kill();
    game.Start();
    EXPECT_EQ(game.Held(Soft), 7);
}

TEST(CoreScene, EnergyComesBackByWholeIntervalsUpToItsCapAlsoWhileAway) {
    Game game;
    const auto rule = First(game.Resolve<IParamsService>().Current<ParamsWrapper>()->Collectables->Values,
                            Where(&CollectableValue::Type, Energy));
    const auto pass = [&](double intervals) {
        game.Quit();
        game.LeaveFor(TimeSpan::FromSeconds(rule->AmountTimeSeconds * intervals));
        game.Start();
        game.Wait(1.5);
    };
    game.RestartWith(
        [&](World::Builder& world) { world.Collectables = {Collectable::Of(Energy, rule->MaxAmount - 5)}; });
    // The refill must be running before the first absence, or there would be no interval for the
    // time away to count against.
    game.WaitUntil([&] { return IsRefilling(game); });

    // From five below the cap, 2.6 intervals return two units. The 0.6 left over is kept: with the
    // next 0.5 it makes 1.1, so one more unit arrives although 0.5 alone would give none. Ten
    // further intervals stop at the cap.
    pass(2.6);
    EXPECT_EQ(game.Held(Energy), rule->MaxAmount - 3);
    pass(0.5);
    EXPECT_EQ(game.Held(Energy), rule->MaxAmount - 2);
    pass(10);
    EXPECT_EQ(game.Held(Energy), rule->MaxAmount);
    EXPECT_FALSE(IsRefilling(game));
}

TEST(CoreScene, AShovelClearsALockedPlotAndOpensItsSink) {
    Game game{Tuned()};
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        character.Tools = {Share(Tool{ToolType::Shovel, 1})};
        world.Character = character.Build();
    });
    // Both lambdas search the current state on every call, so the checks after the walk and the
    // restart do not read a record fetched earlier.
    const auto plot = [&] { return game.State()->FindBuilding("smithy"); };
    const auto sink = [&] { return game.State()->FindSink("smithy-sink"); };
    ASSERT_TRUE(plot() && sink());
    EXPECT_FALSE(plot()->AreaCleaned);
    EXPECT_FALSE(sink()->Unlocked);

    const auto smithy = First(Scenes::FindComponents<BuildingBehaviour>(), Where(&BuildingBehaviour::Id, "smithy"));
    game.WalkTo(smithy->Owner().Position(), {.Within = 1});
    game.WaitUntil([&] { return plot()->AreaCleaned; }, 3);
    EXPECT_TRUE(sink()->Unlocked);
    EXPECT_FALSE(Game::FindAll("smithy-sink").empty());

    game.Restart();
    EXPECT_TRUE(plot()->AreaCleaned);
    EXPECT_TRUE(sink()->Unlocked);
}

TEST(CoreScene, TheBonfireTakesInASettlerDraggedToIt) {
    Game game{Tuned()};
    Give(game, Rope, 1);
    const auto state = [&] { return game.State()->FindNpc("smith")->State; };
    game.WalkTo(Vector3{13.5f, 0, -2.5f});
    game.WaitUntil([&] { return state() == NpcState::Roped; }, 5);
    // The walk ends as soon as the settler is no longer roped, whatever state follows. Delivered
    // is awaited separately, so a state in between is allowed.
    game.WalkTo(Vector3{0, 0, -3.5f}, {.Until = [&] { return state() != NpcState::Roped; }});
    game.WaitUntil([&] { return state() == NpcState::Delivered; }, 3);
}

TEST(CoreScene, AMoveToVaradaIsSavedAndOpensThereAgain) {
    Game game;
    const Point3 start = game.State()->Character->Position;
    // The task is held in a local because the move needs frames to finish: WaitUntil advances the
    // game while polling it.
    const Task<> move = Scenes::FindComponents<CoreBehaviour>().at(0)->OnChangeCity(LocalityType::Varada);
    game.WaitUntil([&] { return move.IsCompleted(); });
    EXPECT_EQ(ShownLocality(), LocalityType::Varada);
    EXPECT_FALSE(Equals(game.State()->Character->Position, start));

    game.Restart();
    EXPECT_EQ(ShownLocality(), LocalityType::Varada);
    EXPECT_THAT(game.State()->LocalitiesMarked, testing::ElementsAre(LocalityType::Home, LocalityType::Varada));
}

}  // namespace
}  // namespace Borea
