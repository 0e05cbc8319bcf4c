/*
 * Plays the saloon's rats through a real game: the character walks in and out of the cellar, or is
 * put there by an action or a changed world, and the tests read the list of rats, the audio and
 * the saved floor. Floor 1 is the room and floor 0 the cellar, and entering the cellar is what
 * fills the list. Each test that needs rats first gives the player an empty flag index, then
 * enters the cellar. Restarts in between show what is kept in the save.
 */
#include "buildings/saloon/SaloonBehaviour.h"
#include "buildings/saloon/SaloonRatBehaviour.h"
#include "engine/physics/Collider.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "objects/Yard.h"
#include "scene/core/CoreBehaviour.h"

namespace Borea {
namespace {

constexpr const char* SaloonId = "varada-saloon";

/// The saloon 8 m ahead of the player, and a story whose first quest ends the rats.
const Yard Saloon{
    .Nodes = R"([{"template": "Buildings/VaradaSaloon", "position": [0, 0, 8]}])",
    .Fields = R"({"buildings": ["VaradaSaloon"], "others": ["VaradaSaloon/Rats"]})",
    .Config = R"({"params": {"default": {"SaloonRatsDisableAfterQuest": "clear-cellar", "SaloonRatsCount": 3}},
                  "progress": {"quests": [{"id": "clear-cellar", "actionType": "collect", "targetValue": "wood:1"},
                                          {"id": "after", "actionType": "collect", "targetValue": "wood:99"}]}})"};

// Looks the behaviour up afresh on each call, so that a call after a restart never uses a
// reference taken before it.
Ref<SaloonBehaviour> Rats() {
    return Only<SaloonBehaviour>();
}

/// Where the character is, as the world has it.
std::string PlaceOf(const Game& game) {
    const auto& place = game.State()->Character->Building;
    return place ? Format("{0}:{1}", place->Id, place->Floor) : "outside";
}

/// A player whose flags the story has begun to keep.
void StartKeepingFlags(Game& game) {
    game.RestartWith({}, [](Properties::Builder& user) { user.ParamsIndex = Share(ParamsIndex{}); });
}

TEST(SaloonRats, RunInTheCellarOnlyAndNeverDouble) {
    Game game{Saloon};
    StartKeepingFlags(game);
    EXPECT_TRUE(Rats()->RatsAvailable());

    EXPECT_TRUE(game.FindInWorld("VaradaSaloon/Roof"));
    game.WalkTo("VaradaSaloon/Places/Room");
    EXPECT_EQ(PlaceOf(game), "varada-saloon:1");
    EXPECT_FALSE(game.FindInWorld("VaradaSaloon/Roof")) << "the roof hides while the character is in";
    EXPECT_TRUE(Rats()->Rats().empty());

    game.WalkTo("ToCellar");
    game.WaitUntil([&] { return PlaceOf(game) == "varada-saloon:0"; }, 5);
    ASSERT_EQ(Rats()->Rats().size(), 3u);
    // Repeats the floor the character is already on. If each such action added rats, the count
    // would now be 6.
    game.Store().Dispatch(CharacterBuildingUpdated{SaloonId, SaloonBehaviour::BasementFloor, true});
    EXPECT_EQ(Rats()->Rats().size(), 3u) << "the cellar told twice keeps its rats";

    // Gives the rats time to run about, so that the positions below are not just those they
    // started from.
    game.Wait(6);
    EXPECT_TRUE(game.Resolve<IMultiChannelAudioService>().Active(AudioTrackType::RatsNest));
    const Ref<Collider> area = game.FindInWorld("Cellar/RatArea")->GetComponent<Collider>();
    for (const auto& rat : Rats()->Rats()) {
        const Vector3 at = rat->Owner().Position();
        // A point inside the collider is its own closest point, so the distance is about 0 there
        // and grows once a rat is outside.
        EXPECT_LT(Distance(area->ClosestPoint(at), at), 0.01f) << "a rat stays in the cellar";
    }

    game.Restart();
    EXPECT_EQ(PlaceOf(game), "varada-saloon:0") << "the floor is saved";
    EXPECT_EQ(Rats()->Rats().size(), 3u);

    game.WalkTo("FromCellar");
    game.WaitUntil([&] { return PlaceOf(game) == "varada-saloon:1"; }, 5);
    EXPECT_TRUE(Rats()->Rats().empty());
}

TEST(SaloonRats, TheStoryDrivesThemOutForGood) {
    Game game{Saloon};
    StartKeepingFlags(game);
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        character.Building = Share(BuildingIndex{SaloonId, 0, true});
        world.Character = character.Build();
    });
    // A copy of the list, because the behaviour's own list is empty by the time the rats are
    // checked one by one.
    const std::vector<Ref<SaloonRatBehaviour>> rats = Rats()->Rats();
    ASSERT_EQ(rats.size(), 3u);
    const auto& audio = game.Resolve<IMultiChannelAudioService>();
    EXPECT_TRUE(audio.Active(AudioTrackType::RatsNest));

    // One wood meets the first quest's "wood:1". The quest after it asks for 99, so it stays open.
    Give(game, CollectableType::Wood, 1);
    game.WaitUntil([&] { return Rats()->Rats().empty(); }, 5);
    EXPECT_TRUE(std::ranges::none_of(rats, [](const auto& rat) { return rat.IsSet() && rat; }));
    EXPECT_FALSE(Rats()->RatsAvailable());
    // Waited for rather than checked at once, as the track may still sound when the list is
    // already empty.
    game.WaitUntil([&] { return !audio.Active(AudioTrackType::RatsNest); }, 5);

    game.Restart();
    EXPECT_EQ(PlaceOf(game), "varada-saloon:0");
    EXPECT_TRUE(Rats()->Rats().empty()) << "none come back";
}

TEST(SaloonRats, TheSaloonStandsInVarada) {
    Game game;
    const Task<> move = Scenes::FindComponents<CoreBehaviour>().at(0)->OnChangeCity(LocalityType::Varada);
    // The move runs over several frames, so the game is stepped until the task is done before its
    // state is read.
    game.WaitUntil([&] { return move.IsCompleted(); });
    EXPECT_EQ(OrBlank(game.State()->FindBuilding(SaloonId)).State, BuildingState::Idle);
    EXPECT_TRUE(Rats()->Initialized());
}

TEST(SaloonRats, WaypointsAreNearAndAtTheRatsHeight) {
    Game game{Saloon};
    StartKeepingFlags(game);
    game.Store().Dispatch(CharacterBuildingUpdated{SaloonId, SaloonBehaviour::BasementFloor, true});
    const Ref<SaloonRatBehaviour> rat = Rats()->Rats().at(0);
    // No frame passes between the calls, so all twenty waypoints are measured from the same
    // position.
    for (int i = 0; i < 20; ++i) {
        const Vector3 next = rat->NextWaypoint();
        EXPECT_NEAR(next.Y, rat->Owner().Position().Y, 0.15f);
        EXPECT_LT(Distance(next, rat->Owner().Position()), 1.8f) << "near, within its own area";
    }
}

}  // namespace
}  // namespace Borea
