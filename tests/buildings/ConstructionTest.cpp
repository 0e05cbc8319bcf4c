/*
 * Follows the shed from a dispatched build to the finished house, comparing the stored record with
 * the parts of the model that show. A build puts up the scaffold, and after ten seconds its
 * activity leaves the state, the record turns Idle and an appearance effect plays, at whose end
 * the house stands. The cases vary what can disturb that path: a shifted clock, a closed game, a
 * missing base or record, a broken house. A dispatch reaches the model with a later frame, which
 * is why a Step usually stands between the two.
 */
#include "buildings/Plots.h"
#include "buildings/core/BuildingConstructionBehaviour.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"

namespace Borea {
namespace {

// Starts the build straight through the store, with no sink to pay, so that a test decides the
// moment from which the ten seconds count.
void StartBuilding(Game& game) {
    game.Store().Dispatch(ActivityStarted{ActivityType::Build, "shed"});
}

/// Counts the appearances that reached the bounce of the finished house.
struct Bounces {
    // The callback holds this, so the object has to stay where it was built: a copy would keep the
    // count it was copied with. Create it before the appearance begins, or the bounce goes by
    // uncounted.
    explicit Bounces(const Ref<BuildingBehaviour>& building) {
        subscription = building->EffectsBehaviour()->FinalAnimationStartedListener().Subscribe([this] { ++count; });
    }
    int count = 0;
    Subscription subscription;
};

TEST(Construction, RunsOutOnScreenAndTheHouseAppearsOnce) {
    Game game{ShedYard()};
    EXPECT_TRUE(Shows("Foundation"));
    EXPECT_FALSE(Shows("Built"));

    StartBuilding(game);
    game.Step();
    EXPECT_TRUE(Shows("Scaffold"));
    EXPECT_FALSE(Shows("Foundation"));
    game.Wait(5);
    KeepShot(game, "shed-scaffold.png");

    const Bounces bounces{Shed()};
    // About five of the ten seconds are left here, so a limit of 7 leaves some room. The effect
    // turning busy marks the moment when the scaffold has gone and the record is already Idle.
    game.WaitUntil([] { return Shed()->EffectsBehaviour()->IsBusy(); }, 7);
    EXPECT_FALSE(Shows("Scaffold"));
    EXPECT_TRUE(game.State()->Activities.empty());
    EXPECT_EQ(ShedRecord(game)->State, BuildingState::Idle);
    game.Wait(0.3);
    KeepShot(game, "shed-appearing.png");

    game.WaitUntil([] { return !Shed()->EffectsBehaviour()->IsBusy(); }, 5);
    EXPECT_EQ(bounces.count, 1);
    EXPECT_TRUE(Shows("Built"));
    EXPECT_FALSE(Shows("Foundation"));
    game.Wait(1);
    KeepShot(game, "shed-built.png");
    ASSERT_TRUE(ShedRecord(game)->NpcIndices.IsPresent()) << "the settler's place is stored";
    EXPECT_EQ(ShedRecord(game)->NpcIndices.Count(), 1);
}

TEST(Construction, StartedWhileTheClockRanAheadItRunsOutOnceTheClockIsSetBack) {
    Game game{ShedYard()};
    const DateTime right = game.Clock().UtcNow();
    game.Clock().SetUtcNow(DateTime{2099, 6, 1, 9});
    // The activity gets a start time in 2099. Once the clock is set back, that start lies decades
    // ahead, and waiting for it to come round would keep the shed in its scaffold.
    StartBuilding(game);
    game.Step();
    game.Clock().SetUtcNow(right);

    game.WaitUntil([&] { return game.State()->Activities.empty(); }, 15);
    EXPECT_EQ(ShedRecord(game)->State, BuildingState::Idle);
}

TEST(Construction, RunOutWhileClosedIsFinishedAtLoad) {
    Game game{ShedYard()};
    StartBuilding(game);
    game.Wait(2);
    game.Quit();
    // The clock moves between Quit and Start, so the build runs out while no game is there to see
    // it: 2 seconds played and 30 closed exceed the ten it needs.
    game.Clock().Advance(TimeSpan::FromSeconds(30));
    game.Start();

    EXPECT_TRUE(game.State()->Activities.empty());
    EXPECT_EQ(ShedRecord(game)->State, BuildingState::Idle);
    EXPECT_TRUE(Shows("Built")) << "at once, with no appearance";
    EXPECT_FALSE(Shows("Scaffold"));
    EXPECT_FALSE(Shed()->EffectsBehaviour()->IsBusy());
}

TEST(Construction, OfAHouseThatStandsShowsItAgainAtTheEnd) {
    // A sink that builds what is already there, or what a marker adds as Idle.
    Game game{ShedYard(R"({"MarkerBehaviour": {"buildingState": "Idle"}})")};
    EXPECT_TRUE(Shows("Built"));
    StartBuilding(game);
    game.Step();
    EXPECT_TRUE(Shows("Scaffold"));
    EXPECT_FALSE(Shows("Built"));

    const Bounces bounces{Shed()};
    // The effect is also idle before the build ends, so waiting for "not busy" right away would
    // return at once. Eleven seconds first carry the test past the ten of building.
    game.Wait(11);
    game.WaitUntil([] { return !Shed()->EffectsBehaviour()->IsBusy(); }, 5);
    EXPECT_TRUE(game.State()->Activities.empty());
    EXPECT_FALSE(Shows("Scaffold"));
    EXPECT_TRUE(Shows("Built"));
    EXPECT_EQ(bounces.count, 1);
    EXPECT_EQ(ShedRecord(game)->State, BuildingState::Idle);
}

TEST(Construction, WithoutABaseTheHouseStillShowsWhenTheAppearanceEnds) {
    Game game{ShedYard(R"({"BuildingEffectsBehaviour": {"base": null}})")};
    // Stops the test if the override did not take, since the rest would then prove nothing about a
    // missing base.
    ASSERT_FALSE(Shed()->EffectsBehaviour()->BaseItem());
    StartBuilding(game);
    game.Wait(11);
    game.WaitUntil([] { return !Shed()->EffectsBehaviour()->IsBusy(); }, 5);
    EXPECT_TRUE(Shows("Built"));
    EXPECT_FALSE(Shows("Foundation"));
}

TEST(Construction, ABuildWhoseStartLiesAheadRunsFromNow) {
    Game game{ShedYard()};
    game.RestartWith([](World::Builder& world) {
        // The stored start is 60 seconds ahead. Taken literally, the build would end 70 seconds
        // after loading, far beyond the limit below.
        world.Activities = {Share(Activity{ActivityType::Build, "shed", DateTime::Now().AddSeconds(60)})};
    });
    game.Wait(1);
    EXPECT_TRUE(Shows("Scaffold"));
    EXPECT_FALSE(Shows("Foundation"));
    // Ten seconds of building, counted from the start of the game and not from a minute later.
    game.WaitUntil([&] { return game.State()->Activities.empty(); }, 11);
}

TEST(Construction, SlotsJoinTheRecordAsItIsThen) {
    Game game{ShedYard()};
    game.Step(2);
    ASSERT_EQ(ShedRecord(game)->NpcIndices.Count(), 1)
        << "written at the first start " << ShedRecord(game)->NpcIndices.IsPresent();

    // A record without slots, and before they are written the plot is cleared.
    const Shared<Building> without = With(ShedRecord(game), &Building::NpcIndices, List<NpcIndex>());
    ASSERT_FALSE(without->NpcIndices.IsPresent());
    game.Store().Dispatch(BuildingUpdated{without});
    // Both updates go out before the next Step, so the slots are still unwritten when AreaCleaned
    // changes. Slots joined to an older copy of the record would put AreaCleaned back to false.
    game.Store().Dispatch(BuildingUpdated{With(without, &Building::AreaCleaned, true)});
    game.Step(2);

    const Shared<Building> record = ShedRecord(game);
    EXPECT_TRUE(record->AreaCleaned);
    ASSERT_TRUE(record->NpcIndices.IsPresent());
    EXPECT_EQ(record->NpcIndices.Count(), 1);
    EXPECT_EQ(record->NpcIndices[0]->Position, AsPoint3(Shed()->NpcPositions()[0]->Owner().Position()));

    // An empty list is kept as it is.
    game.Store().Dispatch(
        BuildingUpdated{With(record, &Building::NpcIndices, List<NpcIndex>(List<NpcIndex>::Vector{}))});
    game.Step(2);
    EXPECT_TRUE(ShedRecord(game)->NpcIndices.IsPresent());
    EXPECT_TRUE(ShedRecord(game)->NpcIndices.empty());
}

TEST(Construction, ABuildingWithoutARecordWaitsForOne) {
    Game game{ShedYard()};
    game.RestartWith([](World::Builder& world) { world.Buildings = {}; });
    EXPECT_FALSE(Shows("Foundation"));
    EXPECT_FALSE(Shows("Built"));
    EXPECT_FALSE(SpotShown());

    // The record arrives Locked, which shows the foundation, and then turns Idle, which shows the
    // spot.
    game.Store().Dispatch(
        BuildingAdded{Share(Building{.Id = "shed", .Type = BuildingType::Sawmill, .State = BuildingState::Locked})});
    game.Step();
    EXPECT_TRUE(Shows("Foundation"));
    game.Store().Dispatch(BuildingUpdated{With(ShedRecord(game), &Building::State, BuildingState::Idle)});
    game.Step();
    EXPECT_TRUE(SpotShown());
}

TEST(Construction, ABrokenHouseStandsBrokenAndIsRepairedOnce) {
    Game game{ShedYard(R"({"MarkerBehaviour": {"buildingState": "Broken"}})")};
    EXPECT_TRUE(Shows("Built/Shell/Broken")) << "at once";
    EXPECT_FALSE(Shows("Built/Shell/Intact"));
    EXPECT_FALSE(Shows("Repair"));

    // Going from Broken to Idle in play is what sets off the repair. After the restart below, the
    // same Idle record shows the intact shell directly.
    game.Store().Dispatch(BuildingUpdated{With(ShedRecord(game), &Building::State, BuildingState::Idle)});
    game.Step();
    EXPECT_TRUE(Shows("Repair"));
    EXPECT_FALSE(Shows("Built/Shell/Broken"));
    game.WaitUntil([] { return Shows("Built/Shell/Intact"); }, 5);
    game.Wait(1);
    EXPECT_FALSE(Shows("Repair"));
    EXPECT_FALSE(Shows("Built/Shell/Broken"));

    game.Restart();
    EXPECT_TRUE(Shows("Built/Shell/Intact"));
    EXPECT_FALSE(Shows("Repair"));
}

TEST(Construction, HammersMoveFromPointToPointAndNeedPoints) {
    for (const bool hasPoints : {true, false}) {
        // Points the scaffold at a child that has no children of its own, so the hammers have
        // nowhere to go.
        const char* nowhere =
            R"({"overrides": {"Scaffold": {"children": [{"name": "Nowhere"}], "BuildingConstructionBehaviour": {"points": "Nowhere"}}}})";
        Game game{ShedYard(hasPoints ? "{}" : nowhere)};
        StartBuilding(game);
        game.Step();
        const Ref<SceneObject> scaffold = Shed()->Owner().Find("Scaffold");
        const Ref<SceneObject> hammer = scaffold->Find("Hammers")->Child(0);
        // Twice, to see that a second start does not double the strokes.
        for (int start = 0; start < 2; ++start) {
            // Switching the scaffold off and on starts its hammers afresh.
            scaffold->SetActive(false);
            scaffold->SetActive(true);
            int moves = 0;
            // The scaffold sways, and the hammers and their points with it.
            Vector3 last = hammer->LocalPosition();
            // At 60 frames a second a stroke every 0.9 s comes every 54 frames. These 111 frames
            // hold two strokes with 3 to spare and end well before the third at 162; strokes
            // running twice over would count more than 2.
            for (int frame = 0; frame < 2 * 54 + 3; ++frame) {
                game.Step();
                if (hammer->LocalPosition() != last) ++moves;
                last = hammer->LocalPosition();
            }
            EXPECT_EQ(moves, hasPoints ? 2 : 0) << "every 0.9 s";
            EXPECT_EQ(hammer->ActiveSelf(), hasPoints);
        }
    }
}

}  // namespace
}  // namespace Borea
