/*
 * Plays the corn field through its whole cycle: growing (Prepare), ripe (Process), harvested and
 * growing again, and also broken, locked, paid for and shortened by an advert. Farm builds a yard
 * with that one field, and the helpers read the emitter's record from the world and the plants and
 * timer from the scene, so that both sides are checked against each other. Times are game time,
 * moved on by Wait or, while the game is closed, by its clock.
 */
#include <cstdlib>
#include <filesystem>

#include "buildings/emitters/EmitterBehaviour.h"
#include "buildings/emitters/EmitterHurdleBehaviour.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "objects/Yard.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/timers/ActivityView.h"
#include "objects/timers/ProgressView.h"
#include "settlers/hunger/HungerRules.h"
#include "support/Shots.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// Seconds, and the same number as processingSeconds in the configurations below; the two must
// change together.
constexpr double Growth = 120;

/// The corn field of Home, 6 m ahead of the player, with the state the marker gives it.
Yard Farm(std::string_view state = "Idle") {
    Json field = ParseJson(
        R"({"name": "Buildings", "children": [{"template": "Buildings/CornEmitter", "position": [0, 0, 6]}]})");
    field["children"][0]["MarkerBehaviour"] = {{"buildingState", state}};
    return {.Nodes = Json::array({field}).dump(),
            .Fields = R"({"buildingsParent": "Buildings", "buildings": ["Buildings/CornEmitter"],
                          "emitters": ["Buildings/CornEmitter/Field"]})",
            .Config = R"({"emitters": {"values": [
                {"id": "corn-emitter", "collectableType": "corn", "amountPerItem": 2, "processingSeconds": 120}]}})"};
}

// Empty while the field has no record, as when its building is locked.
Shared<Emitter> Record(const Game& game) {
    return FirstOrDefault(game.State()->Emitters, HasId("corn-emitter"));
}

// None stands both for a missing record and for the state of a broken field. Where the difference
// matters, ask Record.
EmitterState StateOf(const Game& game) {
    const auto record = Record(game);
    return record ? record->State : EmitterState::None;
}

/// The plants that can be cut now.
std::vector<Ref<HurdleBehaviour>> Ripe() {
    // A plant's object stays in the scene when it is cut or still growing; its active Root is what
    // marks it as ripe.
    return Filter(Scenes::FindComponents<HurdleBehaviour>(),
                  [](const auto& hurdle) { return hurdle->Owner().Find("Root")->ActiveSelf(); });
}

// False both for a part that does not exist and for one hidden by itself or by a parent.
bool IsShown(std::string_view part) {
    const Ref<SceneObject> found = Only<EmitterBehaviour>()->Owner().Parent()->Find(part);
    return found && found->ActiveInHierarchy();
}

float Harvested() {
    return Only<EmitterBehaviour>()->Owner().Parent()->Find("Harvested")->GetComponent<ProgressView>()->Percent();
}

// Needs the building to be in the world already, since the new record is made from the current
// one.
void SetBuilding(Game& game, BuildingState state) {
    game.Store().Dispatch(BuildingUpdated{With(game.State()->FindBuilding("corn-emitter"), &Building::State, state)});
}

/// Walks the rows of the field until that many plants have been cut.
void Harvest(Game& game, int plants) {
    // The count is unsigned, so asking for more plants than are ripe would wrap round to a huge
    // number and end the harvest at once.
    const std::size_t left = Ripe().size() - plants;
    // Three rows of three places, 9 plants in all, around the field's middle at Z 6.
    for (const float z : {4.5f, 5.8f, 7.1f}) {
        for (const float x : {-1.5f, 0.f, 1.5f}) {
            if (Ripe().size() <= left) return;
            // Stops 1.2 m short of the plant, on the player's side of it.
            game.WalkTo({x, 0, z - 1.2f}, {.Within = 0.4f});
            game.WaitUntil(
                [&] {
                    // Done when enough plants are cut, or when no ripe one is left within half a
                    // metre of this place. A place emptied by an earlier harvest therefore costs
                    // only the walk.
                    return Ripe().size() <= left || !Any(Ripe(), [&](const auto& hurdle) {
                               return Distance(hurdle->Owner().Position(), Vector3{x, 0, z}) < 0.5f;
                           });
                },
                10);
        }
    }
}

TEST(Fields, GrowRipenAndGrowAgainAcrossAClosedGame) {
    Game game{Farm()};
    Give(game, ToolType::Sickle);
    ASSERT_EQ(StateOf(game), EmitterState::Prepare);
    const DateTime planted = Record(game)->StartsAt;
    EXPECT_EQ(Record(game)->EndsAt, planted.AddSeconds(Growth));
    EXPECT_TRUE(IsShown("GrowTimer"));
    EXPECT_TRUE(Ripe().empty()) << "growing plants cannot be cut";
    game.Wait(Growth / 2);
    KeepShot(game, "field-growing.png");

    // One second beyond the end, so that the check does not fall on the very moment of ripening.
    game.Wait(Growth / 2 + 1);
    ASSERT_EQ(StateOf(game), EmitterState::Process);
    EXPECT_EQ(Ripe().size(), 9u);
    EXPECT_FALSE(IsShown("GrowTimer"));
    KeepShot(game, "field-ripe.png");

    Harvest(game, 3);
    game.Wait(0.5);
    KeepShot(game, "field-harvested.png");
    EXPECT_EQ(Record(game)->Received.Count(), 3);
    EXPECT_NEAR(Harvested(), 3.f / 9, 1e-4);
    // 3 plants at 2 corn each.
    EXPECT_EQ(game.Held(CollectableType::Corn), 6);
    for (const auto& id : Record(game)->Received) EXPECT_FALSE(game.State()->FindHurdle(id)) << "a tile is no hurdle";

    Harvest(game, 6);
    // All 9 plants give 18 corn. The wait allows for corn that reaches the player after the cut.
    game.WaitUntil([&] { return game.Held(CollectableType::Corn) == 18; });
    ASSERT_EQ(StateOf(game), EmitterState::Prepare) << "the last harvest starts the next growth at once";
    EXPECT_TRUE(Record(game)->Received.empty());
    EXPECT_FALSE(IsShown("Harvested"));
    EXPECT_TRUE(IsShown("GrowTimer"));
    EXPECT_GT(Record(game)->StartsAt, planted);
    game.Wait(10);
    KeepShot(game, "field-regrowing.png");
    EXPECT_FALSE(Any(game.State()->Hurdles, [](const auto& hurdle) { return hurdle->Id.starts_with("corn-"); }))
        << "harvested plants leave the world";

    // Away from the plants, so that none is cut before they are counted after the start.
    game.WalkTo({0, 0, 0});
    game.Quit();
    // The time passes while the game is closed, so the field has to work out from its recorded end
    // that it is ripe.
    game.Clock().Advance(TimeSpan::FromSeconds(Growth + 5));
    game.Start();
    game.Wait(0.5);
    EXPECT_EQ(StateOf(game), EmitterState::Process);
    EXPECT_EQ(Ripe().size(), 9u);
}

TEST(Fields, ResumeTheirGrowthAfterARestart) {
    Game game{Farm()};
    const DateTime endsAt = Record(game)->EndsAt;
    // 30 of 120 seconds is the quarter expected below.
    game.Wait(30);
    game.Restart();
    game.Wait(0.1);
    EXPECT_EQ(Record(game)->EndsAt, endsAt);
    EXPECT_EQ(StateOf(game), EmitterState::Prepare);
    for (const auto& plant : Scenes::FindComponents<EmitterHurdleBehaviour>())
        EXPECT_NEAR(plant->Progress(), 0.25f, 0.01f) << "a quarter of the time has passed";
    // About a second before the end the plants already show full growth, while the state is still
    // Prepare: the state, not the progress, decides when they can be cut.
    game.Wait(Growth - 30 - 1);
    EXPECT_EQ(StateOf(game), EmitterState::Prepare);
    for (const auto& plant : Scenes::FindComponents<EmitterHurdleBehaviour>()) EXPECT_FLOAT_EQ(plant->Progress(), 1);
    game.Wait(1.5);
    EXPECT_EQ(StateOf(game), EmitterState::Process);
}

TEST(Fields, ABrokenFieldNeitherGrowsNorCanBeCutUntilRepaired) {
    // Breaking the field must give the same result whether it was growing or ripe, so both go
    // through the same steps.
    for (const bool ripe : {false, true}) {
        SCOPED_TRACE(ripe ? "ripe" : "growing");
        Game game{Farm()};
        if (ripe) game.Wait(Growth + 1);
        SetBuilding(game, BuildingState::Broken);
        EXPECT_EQ(StateOf(game), EmitterState::None);
        EXPECT_TRUE(HungerRules::IsCornBroken(*game.State())) << "the settlers order no corn meanwhile";
        // Nothing was harvested, yet all 9 plants are listed as received: breaking the field takes
        // the whole crop.
        EXPECT_EQ(Record(game)->Received.Count(), 9);
        EXPECT_TRUE(Ripe().empty());
        EXPECT_FALSE(IsShown("GrowTimer"));
        EXPECT_FALSE(IsShown("Harvested"));
        game.Wait(2);
        KeepShot(game, ripe ? "field-broken-ripe.png" : "field-broken.png");

        // Longer than a full growth, so a timer still running would have ended by now.
        game.Wait(Growth + 5);
        EXPECT_EQ(StateOf(game), EmitterState::None) << "a broken field does not ripen";
        EXPECT_TRUE(Ripe().empty());

        game.Restart();
        game.Wait(0.5);
        EXPECT_EQ(StateOf(game), EmitterState::None);
        EXPECT_TRUE(Ripe().empty());

        SetBuilding(game, BuildingState::Idle);
        EXPECT_FALSE(HungerRules::IsCornBroken(*game.State()));
        game.WaitUntil([&] { return StateOf(game) == EmitterState::Prepare; });
        game.Wait(0.1);
        EXPECT_TRUE(Record(game)->Received.empty());
        // The repaired field starts over with the full 120 seconds, measured on the game's own
        // clock; neither earlier growth nor a ripe crop is given back.
        EXPECT_NEAR((Record(game)->EndsAt - game.Resolve<IVirtualTimeService>().Current()).TotalSeconds(), Growth, 1);
    }
}

TEST(Fields, ALockedFieldHasNoRecordUntilItIsBuilt) {
    Game game{Farm("Locked")};
    game.Wait(1);
    // Asks for the record itself, because StateOf would give None in either case.
    EXPECT_FALSE(Record(game));
    SetBuilding(game, BuildingState::Idle);
    EXPECT_EQ(StateOf(game), EmitterState::Prepare);
}

TEST(Fields, PayingForTheRestOfTheGrowthRipensTheFieldAtOnce) {
    Yard farm = Farm();
    farm.Config =
        R"({"emitters": {"values": [{"id": "corn-emitter", "collectableType": "corn", "processingSeconds": 120}]},
        "params": {"default": {"PurchaseResourcesWithPopup": false, "HardPerSecondSkip": 0.1, "AdsEnableSkipSeconds": 10}}})";
    Game game{farm};
    // Brings the amount to exactly 20, whatever the game starts with, so that the rest after
    // paying is known.
    Give(game, CollectableType::Hard, 20 - game.Held(CollectableType::Hard));
    game.Wait(30);
    // The price stays 9 while more than 80 and at most 90 seconds remain, so up to 5 seconds of
    // waiting for the button do not change it: 85 x 0.1 = 8.5, rounded up to 9.
    game.WaitUntil([&] { return game.CanTap("GrowTimer/Hard/Pay"); }, 5);
    EXPECT_EQ(game.TextOf("GrowTimer/Hard/Pay"), "9") << "ceil(90 x 0.1)";
    game.Tap("GrowTimer/Hard/Pay");
    game.Step();
    // 20 - 9 = 11.
    EXPECT_EQ(game.Held(CollectableType::Hard), 11);
    EXPECT_EQ(StateOf(game), EmitterState::Process);
    EXPECT_EQ(Ripe().size(), 9u);
    EXPECT_FALSE(IsShown("GrowTimer"));
}

TEST(Fields, AnAdvertMovesTheEndOfTheGrowthEarlier) {
    Yard farm = Farm();
    farm.Config =
        R"({"emitters": {"values": [{"id": "corn-emitter", "collectableType": "corn", "processingSeconds": 120}]},
        "params": {"default": {"PurchaseResourcesWithPopup": false, "HardPerSecondSkip": 0.1, "AdsEnableSkipSeconds": 10,
                               "AdSkipActivitySeconds": 60}}})";
    Game game{farm};
    const DateTime endsAt = Record(game)->EndsAt;
    game.Wait(20);
    game.WaitUntil([&] { return game.CanTap("GrowTimer/Advert/Watch"); }, 5);
    // The button asks for an advert and says so.
    EXPECT_EQ(game.TextOf("GrowTimer/Advert/Watch/Ready/Label"), "Watch");
    EXPECT_THAT(game.Texts("GrowTimer"), testing::Not(testing::Contains(testing::HasSubstr("Free"))));
    game.Tap("GrowTimer/Advert/Watch");
    // The end moves at some point after the tap, so the test waits for the change and then checks
    // its size.
    game.WaitUntil([&] { return Record(game)->EndsAt != endsAt; }, 10);
    EXPECT_EQ(Record(game)->EndsAt, endsAt.AddSeconds(-60));
    EXPECT_EQ(StateOf(game), EmitterState::Prepare) << "the rest still grows";
    EXPECT_TRUE(Ripe().empty());
    // Of 120 seconds, 20 were waited and 60 skipped, which leaves at most 40; 45 is enough.
    game.WaitUntil([&] { return StateOf(game) == EmitterState::Process; }, 45);
    EXPECT_EQ(Ripe().size(), 9u);
}

TEST(Fields, HomesFieldIsReachedFromTheStartAndWaitsForItsPlot) {
    // No yard is given, so this is the game's own town and not the small farm.
    Game game;
    EXPECT_EQ(game.State()->FindBuilding("corn-emitter")->State, BuildingState::Locked);
    EXPECT_FALSE(Record(game));
    // The walk is itself the check: no expectation follows it, and the spot has to be reached
    // within the limit.
    game.WalkTo({17.2f, 0, 9.6f}, {.Within = 0.6f, .Limit = 90});
}

}  // namespace
}  // namespace Borea
