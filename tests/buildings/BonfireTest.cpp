/*
 * Plays the bonfire through a running game: lighting it through its sink, melting snow, upgrading
 * it and claiming the upgrade. Camp builds the scene, and the small helpers read either the
 * records in the game's state or the objects in the scene, so a test can see that both agree.
 * SetFire jumps straight to a state and level where the way there does not matter. Time passes
 * only as the tests step, wait or walk, so values must be read again after each of these.
 */
#include "buildings/Plots.h"
#include "buildings/bonfire/BonfireBehaviour.h"
#include "buildings/bonfire/BonfireFxBehaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "objects/snow/ObstacleTileBehaviour.h"
#include "objects/timers/ActivityView.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;
using testing::HasSubstr;

/// The fire 5 m ahead with its sink, in a field of snow; the game's own five levels unless `config` says otherwise.
Yard Camp(std::string_view config = "{}") {
    Json settings = ParseJson(R"({"sinks": {"values": [
        {"id": "bonfire-sink", "requiredValues": "wood:10", "unlockedObjects": "building:bonfire"}]}})");
    // A merge patch joins objects but replaces arrays whole, so a test's levels take the place of
    // the entire list while the sink above stays.
    settings.merge_patch(ParseJson(config));
    return Yard{
        .Nodes = R"([
        {"name": "Buildings", "children": [{"template": "Buildings/Bonfire", "position": [0, 0, 5]}]},
        {"name": "BonfireSink", "position": [0, 0, 4.6],
         "MarkerBehaviour": {"markerType": "Sink", "subjectId": "bonfire-sink", "sinkType": "Bonfire", "target": "/Buildings/Bonfire/InputTarget"}},
        {"name": "Snow", "ObstacleBehaviour": {"id": "snow", "area": {"size": [24, 16]}}},
        {"name": "Drift", "position": [30, 0, 0], "ObstacleBehaviour": {"id": "drift", "area": {"size": [8, 8]}}}])",
        .Fields =
            R"({"bonfire": "Buildings/Bonfire", "buildings": ["Buildings/Bonfire"], "obstacles": ["Snow", "Drift"]})",
        .Config = settings.dump()};
}

// The fire's object in the scene, as opposed to its record in the state.
Ref<BonfireBehaviour> Fire() {
    return Only<BonfireBehaviour>();
}

// The result is a snapshot. A dispatch puts a new record into the state, so tests fetch it again
// instead of keeping it.
Shared<Building> FireRecord(const Game& game) {
    return FirstOrDefault(game.State()->Buildings, Where(&Building::Type, BuildingType::Bonfire));
}

void SetFire(Game& game, BuildingState state, int level) {
    // Edits a copy and dispatches it, so the game reacts as to any other update, without sink,
    // price or countdown.
    Building::Builder fire{*FireRecord(game)};
    fire.State = state;
    fire.Level = level;
    game.Store().Dispatch(BuildingUpdated{fire.Build()});
}

/// Of the snow's vertex at that place, 0 where it lies untouched.
float SnowAt(float x, float z) {
    // Both Snow and Drift carry this component, so the id has to tell them apart.
    const auto snow =
        FirstOrDefault(Scenes::FindComponents<ObstacleBehaviour>(), Where(&ObstacleBehaviour::Id, "snow"));
    for (const auto& tile : snow->Tiles()) {
        const Vector3 cell = (Vector3{x, 0, z} - tile->Owner().Position()) / SnowGrid::CellSize;
        // The far edge is excluded, so a point on the border between two tiles belongs to just one
        // of them.
        if (cell.X < 0 || cell.X >= SnowGrid::Cells || cell.Z < 0 || cell.Z >= SnowGrid::Cells) continue;
        // Points lie row by row along z, Side to a row. Rounding takes the nearest vertex: x 2.6
        // and z 3.2 read index 3 * Side + 3.
        return tile->Points()[RoundToInt(cell.Z) * SnowGrid::Side + RoundToInt(cell.X)];
    }
    // Throwing keeps a place without snow from passing for untouched snow, which is 0.
    throw Error("there is no snow there");
}

// 0 is a clear view, 1 a fully frosted one.
float Frost() {
    return InterfaceDriver::FindFirst("Frost")->GetComponent<CanvasGroup>()->Alpha();
}

TEST(Bonfire, FillingItsSinkLightsItAndTheWarmthSpreads) {
    Game game{Camp()};
    EXPECT_EQ(FireRecord(game)->State, BuildingState::Idle);
    EXPECT_EQ(Fire()->Radius(), 0);
    EXPECT_EQ(SnowAt(0, 3), 0);
    game.Wait(2);
    EXPECT_GT(Frost(), 0.9f);

    // As its quest would.
    game.Store().Dispatch(SinkUpdated{With(game.State()->FindSink("bonfire-sink"), &Sink::Unlocked, true)});
    // Exactly what the sink asks for, so standing at it fills it in one go.
    Give(game, Wood, 10);
    game.WalkTo("bonfire-sink");
    game.WaitUntil([&] { return FireRecord(game)->State == BuildingState::Active; }, 5);
    std::vector<float> radii;
    // Records the radius after each of 60 steps, one second of play, starting right after the fire
    // turned active.
    while (radii.size() < 60) {
        game.Step();
        radii.push_back(Fire()->Radius());
        if (radii.size() == 20) KeepShot(game, "bonfire-lighting.png");
    }
    EXPECT_LT(radii.front(), 0.5f);
    EXPECT_TRUE(std::ranges::is_sorted(radii)) << "it only grows";
    // If no radius passes 4.5, the search ends at 60 and the check below fails as it should.
    const auto reached = std::ranges::find_if(radii, [](float radius) { return radius > 4.5f; });
    EXPECT_LT(reached - radii.begin(), 48) << "within 0.8 s";
    EXPECT_LE(radii.back(), 5) << "the last step is taken just before the end";
    EXPECT_GT(radii.back(), 4.99f);

    // This spot is 2 m from the fire and inside its warmth; the one at z -7 is 12 m away.
    EXPECT_LT(SnowAt(0, 3), -0.9f) << "the warm ground has sunk";
    EXPECT_EQ(SnowAt(0, -7), 0) << "beyond the warmth";
    game.WalkTo(Vector3{0, 0, 1.5f});
    game.Wait(2);
    EXPECT_LT(Frost(), 0.05f) << "the frost fades by the fire";
    KeepShot(game, "bonfire-lit.png");

    // Nothing is stepped before the checks, so both the active fire and the sunken snow must be
    // there as soon as the game is up again.
    game.Restart();
    EXPECT_EQ(FireRecord(game)->State, BuildingState::Active);
    EXPECT_LT(SnowAt(0, 3), -0.9f);
}

TEST(Bonfire, AtTheTopLevelAllSnowGoes) {
    Game game{Camp()};
    SetFire(game, BuildingState::Active, 4);
    game.Wait(1);
    // Level 4 must still leave some snow, or the next step would prove nothing.
    EXPECT_TRUE(Any(game.State()->Obstacles, [](const auto& snow) { return snow->Type != ObstacleType::Complete; }));

    SetFire(game, BuildingState::Active, 5);
    game.Wait(1);
    // Without this count an empty list would pass the loop. Drift lies about 30 m from the fire
    // and has to be complete too.
    ASSERT_EQ(game.State()->Obstacles.Count(), 2);
    for (const Shared<Obstacle>& snow : game.State()->Obstacles) EXPECT_EQ(snow->Type, ObstacleType::Complete);
}

TEST(Bonfire, AClaimWithoutAnUpgradeChangesNothing) {
    Game game{Camp()};
    SetFire(game, BuildingState::Active, 1);
    game.Step();
    const Ref<ActivityView> timer = Fire()->Owner().Find("UpgradeTimer")->GetComponent<ActivityView>();
    // An ended countdown that needs no tap claims by itself, and no upgrade is running.
    timer->Render(ActivityContext(ActivityType::Bonfire, "bonfire", 2, false, TimeSpan::FromSeconds(1),
                                  DateTime::Now().AddSeconds(-1)));
    game.Wait(1);
    // The claim finds no bonfire activity in the state, so it must not raise the level.
    EXPECT_EQ(FireRecord(game)->Level, 1);
}

TEST(Bonfire, OneTapPaysForOneUpgrade) {
    Game game{Camp()};
    SetFire(game, BuildingState::Active, 1);
    // Enough for exactly two upgrades at 20 wood and 25 soft, so a second payment would not fail
    // for lack of means but would show as 0 held.
    Give(game, Wood, 40);
    Give(game, Soft, 50);
    game.WalkTo(Vector3{0, 0, 1.9f});
    game.WaitUntil([&] { return game.CanTap("Upgrade/Action"); }, 2);
    game.Tap("Upgrade/Action");
    ASSERT_TRUE(game.CanTap("Upgrade/Action")) << "while the panel shrinks away";
    // The panel still takes this tap while it closes, and it must neither pay nor start a second
    // activity.
    game.Tap("Upgrade/Action");
    game.Wait(1);
    EXPECT_EQ(game.Held(Wood), 20);
    EXPECT_EQ(game.Held(Soft), 25);
    EXPECT_EQ(CountIf(game.State()->Activities, Where(&Activity::Type, ActivityType::Bonfire)), 1);

    // Longer than this upgrade runs; it needs no tap, so the level rises and its activity goes.
    game.Wait(20);
    EXPECT_EQ(FireRecord(game)->Level, 2) << "the upgrade claims itself";
    EXPECT_TRUE(game.State()->Activities.empty());
}

TEST(Bonfire, AnUpgradeThatWaitsForItsClaimIsAnnouncedAndTapped) {
    // Level 3 takes a minute and asks for a tap; this one ran out while the player was elsewhere.
    Game game{Camp()};
    // Changes the world between two runs, so the new game starts with an upgrade that is already
    // over.
    game.RestartWith([](World::Builder& world) {
        Building::Builder fire{*FirstOrDefault(world.Buildings, Where(&Building::Type, BuildingType::Bonfire))};
        fire.State = BuildingState::Active;
        fire.Level = 2;
        // Records cannot be edited in place: the old fire is taken out by id and the changed one
        // added.
        world.Buildings = world.Buildings.Without(HasId("bonfire")).With(fire.Build());
        // Dated 200 s back, well past the minute the level takes. It also replaces all other
        // activities.
        world.Activities = {Share(Activity{ActivityType::Bonfire, "bonfire", DateTime::Now().AddSeconds(-200)})};
    });
    game.WaitUntil([&] { return game.IsVisible("Notice/Description"); }, 5);
    EXPECT_EQ(game.TextOf("Notice/Description"), "The bonfire's upgrade is ready!");
    EXPECT_EQ(FireRecord(game)->Level, 2) << "it waits for the tap";

    game.WalkTo(Vector3{0, 0, 1.9f});
    // The button can be tapped only once the player stands near the fire.
    game.WaitUntil([&] { return game.CanTap("UpgradeTimer/Claim"); }, 3);
    game.Tap("UpgradeTimer/Claim");
    // One step is enough: the level rises and the activity disappears together.
    game.Step();
    EXPECT_EQ(FireRecord(game)->Level, 3);
    EXPECT_TRUE(game.State()->Activities.empty());
    game.WaitUntil([&] { return game.IsVisible("UpgradeResultOverlay"); }, 2);
    game.Wait(3);
    KeepShot(game, "bonfire-level-3.png");
}

TEST(Bonfire, LevelsThatCannotBeRisen) {
    {
        // The empty array replaces the configured levels, so an active fire finds none; it must
        // warn and stay cold.
        Game game{Camp(R"({"bonfire": {"levels": []}})")};
        SetFire(game, BuildingState::Active, 1);
        game.Wait(1);
        EXPECT_THAT(game.Warnings(), Contains(HasSubstr("No levels are configured")));
        EXPECT_EQ(Fire()->Radius(), 0);
    }
    {
        // Level 1 is both the lowest and the highest here, so there is no range to place its
        // intensity in. The radius still grows towards the configured 4.
        Game game{Camp(R"({"bonfire": {"levels": [{"level": 1, "radiusUnits": 4}]}})")};
        SetFire(game, BuildingState::Active, 1);
        game.Wait(1);
        EXPECT_EQ(Only<BonfireFxBehaviour>()->FireIntensity(), 0) << "one level burns at the least";
        EXPECT_GT(Fire()->Radius(), 3.8f);
    }
}

}  // namespace
}  // namespace Borea
