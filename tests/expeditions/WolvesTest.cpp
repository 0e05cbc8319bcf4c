/*
 * Runs wolves in a live game through their whole life: spawning in an area, being shot, respawning
 * when due, and vanishing with their area. Two sources are compared all along, the enemies and
 * areas in the store and the wolf components in the scene. The components lag behind, because a
 * dead wolf stays in the scene for a moment, so several checks wait before the two are compared.
 * Most tests use small grounds with a configuration of their own, and the last one uses the game's
 * default world.
 */
#include "engine/physics/BoxCollider.h"
#include "expeditions/enemies/EnemiesBehaviour.h"
#include "expeditions/enemies/EnemyAreaBehaviour.h"
#include "expeditions/enemies/EnemyBehaviour.h"
#include "expeditions/enemies/EnemyMovementBehaviour.h"
#include "model/actions/ExpeditionActions.h"
#include "objects/Yard.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// Two arrows of a first bow kill a wolf, and the first staggers it.
constexpr auto Config = R"({
    "enemies": {
        "entries": [{"id": "wolf", "type": "wolf", "health": 40, "renderDamage": "7", "rewardCollectables": "skin:1",
                     "attack": "true:0:2", "escape": "true:10:3", "detect": "true:3", "poises": "0.5:0.5"}],
        "areas": [{"id": "pack", "level": 1, "maxCount": 3, "createdAtSeconds": 30, "enemyIds": "wolf"},
                  {"id": "stray", "level": 1, "maxCount": 2, "enemyIds": "bear"}]}})";

// The doubled braces come out of Format as single ones, and {0} takes the quoted list of area
// names.
std::string Ground(std::string_view areas) {
    return Format(R"([{{"name": "Enemies", "EnemiesBehaviour": {{"areas": [{0}]}}, "children": [
        {{"name": "Pack", "position": [10, 0, 8], "EnemyAreaBehaviour": {{"id": "pack", "area": "."}},
         "BoxCollider": {{"trigger": true, "center": [0, 1, 0], "size": [8, 2, 6]}}}},
        {{"name": "Stray", "position": [-10, 0, 8], "EnemyAreaBehaviour": {{"id": "stray", "area": "."}},
         "BoxCollider": {{"trigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}}}},
        {{"name": "Lost", "position": [-20, 0, -8], "EnemyAreaBehaviour": {{"id": "lost", "area": "."}},
         "BoxCollider": {{"trigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}}}}]}}])",
                  areas);
}

// Pack is the area that can fill. Stray asks for a bear, which has no entry, and Lost has no row
// among the configured areas.
const Yard Grounds{.Nodes = Ground(R"("Pack", "Stray", "Lost")"),
                   .Fields = R"({"enemies": "Enemies", "enemiesParent": "Enemies"})",
                   .Config = Config};

// Dead wolves are left out because their components outlive them for a short time.
std::vector<Ref<EnemyBehaviour>> Wolves() {
    return Filter(Scenes::FindComponents<EnemyBehaviour>(),
                  [](const Ref<EnemyBehaviour>& wolf) { return !wolf->IsDead(); });
}

int InArea(const Game& game, const std::string& area) {
    return static_cast<int>(
        std::ranges::count_if(game.State()->Enemies, [&](const auto& enemy) { return enemy->AreaId == area; }));
}

// Gives null when the state has no such area, which the tests use to tell a removed area from an
// empty one.
Shared<EnemyArea> Area(const Game& game, const std::string& id) {
    return FirstOrDefault(game.State()->EnemyAreas, HasId(id));
}

// Counts the respawns still due in the pack. The result -1 means that the area itself is gone,
// which 0 would hide.
int Pending(const Game& game) {
    const Shared<EnemyArea> area = Area(game, "pack");
    return area ? area->Indices.Count() : -1;
}

// The word "none" stands for a lookup that gave no result, so it cannot be mistaken for a lookup
// that worked and found no wolves.
std::vector<std::string> NearestIds(int count) {
    const auto found = Only<EnemiesBehaviour>()->TryFindNearest(EnemyType::Wolf, count);
    return found ? Map(*found, &IRenderObject::Id) : std::vector<std::string>{"none"};
}

TEST(Wolves, FillTheirGroundAndAnAreaWithoutAUsableRowStaysEmpty) {
    Game game{Grounds};
    // Lost is the last area in the list, so its arrival in the state serves as the sign that the
    // two before it have been handled.
    game.WaitUntil([&] { return Area(game, "lost") != nullptr; });
    EXPECT_EQ(InArea(game, "pack"), 3);
    EXPECT_EQ(InArea(game, "stray"), 0) << "a kind that has no entry";
    EXPECT_EQ(InArea(game, "lost"), 0) << "no row";
    EXPECT_TRUE(Area(game, "stray")) << "the reducer still adds the area";
    EXPECT_THAT(game.Warnings(), testing::Contains(testing::HasSubstr("The area lost has no row in enemies.areas")));

    const auto pack = FirstOrDefault(Scenes::FindComponents<EnemyAreaBehaviour>(),
                                     Where(&EnemyAreaBehaviour::Id, std::string{"pack"}));
    // The pack's box reaches from 6 to 14 in x and from 5 to 11 in z. Half a unit of slack is
    // allowed on each side.
    const Bounds bounds = *pack->Owner().GetComponent<BoxCollider>()->Bounds();
    ASSERT_EQ(pack->Enemies().size(), 3u);
    for (const Ref<EnemyBehaviour>& wolf : pack->Enemies()) {
        const Vector3 at = wolf->Owner().Position();
        EXPECT_TRUE(at.X >= bounds.Min.X - 0.5f && at.X <= bounds.Max.X + 0.5f && at.Z >= bounds.Min.Z - 0.5f &&
                    at.Z <= bounds.Max.Z + 0.5f)
            << at.X << ", " << at.Z;
    }

    // Asking for more wolves than exist gives those there are. Asking for one must give the head
    // of the same list, which pins the order to nearest first.
    const std::vector<std::string> all = NearestIds(5);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(NearestIds(1), std::vector<std::string>{all.front()});
    game.Wait(20);
    EXPECT_EQ(InArea(game, "pack"), 3) << "wandering wolves are not replaced";
}

TEST(Wolves, ShotWolvesDropTheirSkinAndComeBackWhenDueAlsoAfterARestart) {
    Game game{Grounds};
    Give(game, ToolType::Bow);
    game.WaitUntil([&] { return InArea(game, "pack") == 3; });
    // This spot lies one unit outside the near edge of the box, at z 5, so the pack is close at
    // hand.
    game.WalkTo({10, 0, 4}, {.Within = 0.5f});
    int staggers = 0;
    bool chased = false;
    // The condition also records what it sees, because staggering and chasing are passing states
    // that may be over by the time the skin is held.
    game.WaitUntil(
        [&] {
            for (const Shared<Enemy>& enemy : game.State()->Enemies) {
                staggers = std::max(staggers, enemy->PoiseIndex);
                chased = chased || enemy->State == EnemyState::Attack;
            }
            return game.Held(CollectableType::Skin) >= 1;
        },
        30);
    EXPECT_EQ(staggers, 1) << "the first arrow staggers the wolf once";
    EXPECT_TRUE(chased) << "a wolf that is hit and not low runs at the player";
    // At least one, and not exactly one, since a second wolf may fall before the skin is picked
    // up.
    EXPECT_GE(Pending(game), 1);
    EXPECT_EQ(InArea(game, "pack") + Pending(game), 3) << "wolves and respawns together keep to the maximum";

    // Takes the player about 17 units from the nearest corner of the box before the numbers are
    // compared.
    game.WalkTo({-5, 0, -8});
    game.Wait(1.5);
    EXPECT_EQ(static_cast<int>(Wolves().size()), InArea(game, "pack")) << "the dead are gone in a second";
    // Read just before the restart, so that the same number can be asked of the loaded game.
    const int pending = Pending(game);
    game.Restart();
    EXPECT_EQ(Pending(game), pending) << "the respawns are saved";
    // A respawn is due 30 seconds after the death, so 31 covers even one that had only just begun.
    game.Wait(31);
    EXPECT_EQ(Pending(game), 0);
    EXPECT_EQ(InArea(game, "pack"), 3);
    EXPECT_EQ(static_cast<int>(Wolves().size()), 3);
}

TEST(Wolves, VanishWithTheirAreaWithoutARespawnAndReturnWithIt) {
    Game game{Grounds};
    game.WaitUntil([&] { return InArea(game, "pack") == 3; });
    // The nearest lookup is checked with no frame in between: it must leave these wolves out at
    // once, even while their components may still be in the scene.
    game.Store().Dispatch(EnemyAreaRemoved{"pack"});
    EXPECT_EQ(NearestIds(5), std::vector<std::string>{}) << "no wolf of a removed area is handed out";
    game.Wait(1.5);
    EXPECT_TRUE(Wolves().empty());
    // The pending respawns went with the area.
    EXPECT_EQ(Pending(game), -1);

    // No wait follows, so the dispatch itself has to bring back both the state and the components.
    // The area returns full, with nothing due.
    game.Store().Dispatch(EnemyAreaAdded{"pack"});
    EXPECT_EQ(InArea(game, "pack"), 3);
    EXPECT_EQ(Wolves().size(), 3u);
    EXPECT_EQ(Pending(game), 0);
}

TEST(Wolves, AWolfOffTheMeshGivesUpAMoveThatIsNoLongerWanted) {
    // The pack is placed at x 90, where there is no mesh for a wolf to stand on, so a move cannot
    // begin.
    const Yard beyond{.Nodes = R"([{"name": "Enemies", "EnemiesBehaviour": {"areas": ["Pack"]}, "children": [
            {"name": "Pack", "position": [90, 0, 0], "EnemyAreaBehaviour": {"id": "pack", "area": "."},
             "BoxCollider": {"trigger": true, "center": [0, 1, 0], "size": [4, 2, 4]}}]}])",
                      .Fields = R"({"enemies": "Enemies", "enemiesParent": "Enemies"})",
                      .Config = Config};
    Game game{beyond};
    game.WaitUntil([&] { return Wolves().size() == 3; });
    const auto movement = Wolves().front()->Owner().GetComponent<EnemyMovementBehaviour>();
    CancellationSource wanted;
    const Task<> move = movement->MoveToAsync({0, 0, 0}, wanted.Token());
    game.Step(10);
    EXPECT_FALSE(move.IsCompleted()) << "it waits for the mesh";
    wanted.Cancel();
    // No frame passes after Cancel, so the move has to end inside that call. It ends as succeeded,
    // which spares whoever awaits it an exception for a move that was merely dropped.
    EXPECT_EQ(move.Status(), TaskStatus::Succeeded) << "it ends at once, quietly";
}

TEST(Wolves, MeetThePlayerAtHomeAndFleeWhenLow) {
    Game game;
    game.WaitUntil([&] { return InArea(game, "home-wolves") == 3; });
    Give(game, ToolType::Bow);
    game.WalkTo({39, 0, -8.2f}, {.Within = 1});
    bool fled = false;
    // Fleeing is noted on each check because it may be over before the first respawn is recorded,
    // which is what ends the wait.
    game.WaitUntil(
        [&] {
            fled = fled ||
                   Any(game.State()->Enemies, [](const auto& enemy) { return enemy->State == EnemyState::Escape; });
            const Shared<EnemyArea> area = Area(game, "home-wolves");
            return area && !area->Indices.empty();
        },
        40);
    EXPECT_TRUE(fled) << "a wolf at 30 health or less runs off";
    // The due time is measured on the game's virtual clock, so it has to be compared with that
    // clock and not with real time.
    EXPECT_TRUE(Area(game, "home-wolves")->Indices[0]->CreatedAt > game.Resolve<IVirtualTimeService>().Current());
}

}  // namespace
}  // namespace Borea
