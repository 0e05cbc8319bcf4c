/*
 * Plays the levels of three localities from start to finish, with the player walking from place to
 * place as the only way of acting in the world, and then checks the map of localities. Open
 * prepares the town and shows the level screen, Start enters a level, and Finish leaves it and
 * checks the saved progress. Between the two, helpers such as Break, Unblock, Hunt and Thaw walk
 * somewhere and wait until the world state shows the result. Their order within a level matters,
 * because what one step gathers opens the way to the next. The current locality and level are kept
 * in the fixture for the checks and the picture names.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/blockers/BlockerBehaviour.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;

/// A town whose sled is ready, a player with a good pickaxe, a bow and plenty to pay with, and one locality open: each
/// of its levels is played in the game's own world and configuration, only by walking, and left from the result screen.
class ExpeditionLocality : public testing::Test {
protected:
    void Open(LocalityType locality) {
        // Set first, since the picture names are built from it. The picture "levels" carries level
        // 0 when no level has been started yet.
        _locality = locality;
        game.RestartWith([](World::Builder& world) {
            // The old record is taken out by its id before the new one goes in, here and for the
            // dog below, so that no id occurs twice.
            world.Buildings =
                world.Buildings.Without(Where(&Building::Id, std::string("dogsled")))
                    .With(Share(Building{
                        .Id = "dogsled", .Type = BuildingType::DogSled, .State = BuildingState::Idle, .Level = 1}));
            Npc dog{.Id = "dog-1", .Type = NpcType::Dog, .State = NpcState::Idle, .Locality = LocalityType::Home};
            world.Npc = world.Npc.Without(Where(&Npc::Id, std::string("dog-1"))).With(Share(dog));
            Character::Builder character{*world.Character};
            character.Tools = {Share(Tool{ToolType::Pickaxe, 2}), Share(Tool{ToolType::Bow, 1})};
            character.Collectables = {Collectable::Of(Wood, 200), Collectable::Of(Stone, 200),
                                      Collectable::Of(Rope, 10), Collectable::Of(Iron, 20), Collectable::Of(Plank, 20)};
            world.Character = character.Build();
        });
        auto& expeditions = game.Resolve<IExpeditionsService>();
        // The unlocks are not awaited; the step after them gives them a frame before the level
        // screen opens.
        expeditions.UnlockAsync(locality).Forget();
        expeditions.LevelUnlockAsync(locality, 1).Forget();
        game.Step();
        game.Resolve<IUiService>()
            .OpenOverlayAsync<ExpeditionOverlay>(
                {locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
            .Forget();
        game.Wait(0.5);
        Shoot("levels");
    }

    /// Starts the level from its row, and waits until its world is played.
    void Start(int level) {
        // Finish checks the saved record of this level, and Shoot puts its number into the picture
        // names.
        _level = level;
        const std::string play = Format("ExpeditionOverlay/Level{0}/Play", level);
        game.WaitUntil([&] { return game.CanTap(play); }, 10);
        game.Tap(play);
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 30);
        game.Wait(1);
        Shoot("start");
    }

    /// Waits for the result screen, leaves, and checks that the level is done and the next one open.
    void Finish() {
        const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
        game.WaitUntil([&] { return game.CanTap(leave); }, 10);
        // Both ways are offered once the buttons have popped in.
        game.WaitUntil([&] { return game.CanTap("ExpeditionCompleteOverlay/Panel/Buttons/Stay/Button"); }, 2);
        game.Wait(0.5);
        Shoot("done");
        game.Tap(leave);
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Default) && game.IsVisible("ExpeditionOverlay"); }, 30);
        EXPECT_EQ(LevelIndex(_level)->State, ExpeditionLevelState::Completed);
        // Level 3 is the last one, so there is no next level to look up.
        if (_level < 3) EXPECT_NE(LevelIndex(_level + 1)->State, ExpeditionLevelState::Locked);
        EXPECT_EQ(game.Held(GateWoodKey) + game.Held(GateIronKey), 0) << "keys stay behind";
    }

    /// Fells the hurdles of a scatter one after the other until there is enough.
    void Break(const std::string& scatter, int count, const std::function<bool()>& enough) {
        // Ids count from 1, as in yard-crate-1. The count is only an upper limit: of 8 yard crates
        // the walk stops as soon as 4 are destroyed.
        for (int index = 1; index <= count && !enough(); ++index) {
            const std::string id = Format("{0}-{1}", scatter, index);
            const auto broken = [&] {
                const Shared<Hurdle> hurdle = game.State()->FindHurdle(id);
                return hurdle && hurdle->Complete();
            };
            if (broken()) continue;
            game.WalkTo(id, {.Within = 0.9f});
            // A hurdle may yield enough before it falls, so either condition ends the wait.
            game.WaitUntil([&] { return broken() || enough(); }, 30);
        }
        game.Wait(1.5);  // the last pieces fly in
        // A failed ASSERT returns from this helper alone, which is why it has to return void.
        ASSERT_TRUE(enough()) << scatter;
    }

    // Returns a condition to be asked again on each poll, not an answer. The arguments are copied
    // into it because it is used after this call has returned.
    std::function<bool()> Holds(CollectableType type, int amount) const {
        return [this, type, amount] { return game.Held(type) >= amount; };
    }

    std::function<bool()> Destroyed(const std::string& type, int amount) const {
        return [this, type, amount] { return Progress(AmountableType::Destroyable, type) >= amount; };
    }

    // Gives 0 both when no expedition is running and when it has no such entry. The kind must
    // match as well as the name, while upper and lower case make no difference.
    int Progress(AmountableType kind, std::string_view type) const {
        const Shared<Expedition> expedition = game.State()->Expedition;
        if (!expedition) return 0;
        for (const Shared<IAmountable>& entry : AsObjectives(*expedition)) {
            if (entry->AmountableType() == kind && EqualsIgnoreCase(entry->UnsafeType(), type)) return entry->Amount;
        }
        return 0;
    }

    /// Takes what the blocker asks for to its sink and waits until it opens.
    void Unblock(const std::string& blockerName) {
        const Ref<BlockerBehaviour> blocker = First(Scenes::FindComponents<BlockerBehaviour>(), [&](const auto& each) {
            return each->Owner().Name() == blockerName;
        });
        // A barrier has a sink on either side: take the one on the player's.
        const Vector3 at = blocker->Owner().Position();
        const Vector3 player = game.Player()->Position();
        const auto sinks = Filter(
            game.State()->Sinks, [&](const Shared<Sink>& each) { return Distance(AsVector3(each->Position), at) < 6; });
        ASSERT_FALSE(sinks.empty()) << blockerName;
        // The check above comes first because the nearest sink can only be chosen from a list that
        // is not empty.
        const Shared<Sink> sink =
            MinBy(sinks, [&](const Shared<Sink>& each) { return Distance(AsVector3(each->Position), player); });
        game.WalkTo(sink->Id);
        game.WaitUntil([&] { return blocker->Unblocked(); }, 20);
        game.Wait(3);
        Shoot(blockerName);
    }

    void PickUp(const std::string& path, CollectableType type) {
        // Compared with the amount held before, not with 1: the three cage keys are of one type,
        // and each has to raise the count.
        const int before = game.Held(type);
        game.WalkTo(path, {.Within = 0.3f});
        game.WaitUntil([&] { return game.Held(type) > before; }, 5);
    }

    /// Waits among the wolves until the bow has killed enough of them.
    void Hunt(const std::string& area, int kills) {
        game.WalkTo(area, {.Within = 1});
        // The bow needs no command while the player stands among the wolves, so there is nothing
        // to do but wait, for up to 120 seconds.
        game.WaitUntil([&] { return Progress(AmountableType::Slayable, "Wolf") >= kills; }, 120);
        Shoot("hunt");
    }

    /// Ropes every frozen settler in turn and drags it to the fire.
    void Thaw(const std::string& fire) {
        // The list is made once, before the first rescue changes anything. From then on state()
        // looks the settler up anew by id rather than relying on the listed record.
        const auto frozen = Filter(game.State()->Npc, Where(&Npc::State, NpcState::Frozen));
        ASSERT_FALSE(frozen.empty());
        for (const Shared<Npc>& npc : frozen) {
            const auto state = [&, id = npc->Id] { return game.State()->FindNpc(id)->State; };
            game.WalkTo(npc->Id, {.Within = 1.4f});
            game.WaitUntil([&] { return state() == NpcState::Roped; }, 5);
            game.WalkTo(fire, {.Within = 0.5f, .Until = [&] { return state() == NpcState::Delivered; }});
            // The comparison relies on the order of NpcState: Hidden or a later state will do, so
            // a settler that passes quickly through Hidden is not missed between two polls.
            game.WaitUntil([&] { return state() >= NpcState::Hidden; }, 10);
        }
        Shoot("thawed");
    }

    void Shoot(const std::string& name) { KeepShot(game, Format("{0}-{1}-{2}.png", NameOf(_locality), _level, name)); }

    // Null when the locality has no record or the level is not in it.
    Shared<ExpeditionLevelIndex> LevelIndex(int level) const {
        const auto record = FirstOrDefault(game.Resolve<IUserService>().Latest()->Properties<Properties>()->Expeditions,
                                           Where(&ExpeditionIndex::Locality, _locality));
        return record ? FirstOrDefault(record->Levels, Where(&ExpeditionLevelIndex::Level, level)) : nullptr;
    }

    Game game{Tuned()};
    LocalityType _locality = LocalityType::None;
    int _level = 0;
};

TEST_F(ExpeditionLocality, TheAbandonedMinesArePlayedFromTheYardToTheMinersCamp) {
    Open(LocalityType::AbandonedMines);

    Start(1);
    Break("yard-crate", 8, Destroyed("crate", 4));
    Break("yard-stone", 14, Holds(Stone, 8));
    Finish();

    Start(2);
    Break("powder", 3, Holds(Dynamite, 2));
    Unblock("Barrier");
    Break("ore", 10, Holds(Iron, 6));
    Finish();

    Start(3);
    // Each level is played in a world of its own, so the barrier opened in level 2 is closed again
    // and the dynamite has to be gathered anew.
    Break("powder", 3, Holds(Dynamite, 2));
    Unblock("Barrier");
    PickUp("IronKey", GateIronKey);
    Hunt("Den", 2);
    Unblock("IronGate");
    Thaw("Hearth");
    Finish();
}

TEST_F(ExpeditionLocality, TheMountainPassIsClimbedFromTheFirsToTheLedge) {
    Open(LocalityType::MountainPass);

    Start(1);
    Break("slope-fir", 20, Destroyed("fir", 8));
    Break("slope-stone", 12, Holds(Stone, 6));
    Finish();

    Start(2);
    Break("slope-fir", 20, Holds(Wood, 12));
    Unblock("Bridge");
    Break("shelf-granite", 8, Destroyed("granite", 4));
    Finish();

    Start(3);
    // Twenty wood instead of the twelve of level 2: two blockers follow here, the bridge and the
    // ladder, and no more is felled between them.
    Break("slope-fir", 20, Holds(Wood, 20));
    Unblock("Bridge");
    Hunt("Shelf", 3);
    Unblock("Ladder");
    game.WalkTo("Ladder/Repaired/Up", {.Until = [&] { return game.Player()->Position().Y > 2.5f; }});
    // The walk may end while the player is still climbing, so the height is awaited once more
    // before going on to the settlers.
    game.WaitUntil([&] { return game.Player()->Position().Y > 2.5f; }, 10);
    game.Wait(1);
    Thaw("Hearth");
    Finish();
}

TEST_F(ExpeditionLocality, TheMountainCampIsTakenFromTheStoresToTheCages) {
    Open(LocalityType::MountainCamp);

    Start(1);
    Break("store-barrel", 6, Destroyed("barrel", 4));
    Break("store-crate", 8, Holds(Plank, 6));
    Finish();

    Start(2);
    PickUp("WoodKey", GateWoodKey);
    Unblock("Gate");
    Break("pen-stone", 12, Holds(Stone, 6));
    Hunt("Pen", 2);
    Finish();

    Start(3);
    PickUp("WoodKey", GateWoodKey);
    Unblock("Gate");
    Hunt("Pen", 3);
    PickUp("IronKey", GateIronKey);
    Unblock("IronGate");
    // The keys are of the same type as the one for the first gate, so a cage does not depend on
    // one particular key; all three are collected before the first cage is opened.
    for (const char* key : {"CageKey1", "CageKey2", "CageKey3"}) PickUp(key, GateWoodKey);
    for (const char* cage : {"Cage1", "Cage2", "Cage3"}) Unblock(cage);
    // Three cages are opened, but two freed villagers are enough to go on.
    game.WaitUntil([&] { return Progress(AmountableType::Resqueable, "Villager") >= 2; }, 30);
    Finish();
}

/// The map scrolls up the valley to the last locality opened, and the cards it comes to stay shown, also once the
/// scroll view has reported where it rests, and when the player drags it back down to home.
TEST_F(ExpeditionLocality, TheMapKeepsTheCardsOfWhatItScrolledTo) {
    Open(LocalityType::ForestSteams);
    auto& expeditions = game.Resolve<IExpeditionsService>();
    // Open has already unlocked the forest; these three follow in the order of the valley, which
    // makes the camp the last one and the place the map scrolls to.
    for (const LocalityType locality :
         {LocalityType::AbandonedMines, LocalityType::MountainPass, LocalityType::MountainCamp}) {
        expeditions.UnlockAsync(locality).Forget();
    }
    // The level screen left by Open is closed before the map is opened.
    game.Resolve<IUiService>().CloseAsync().Forget();
    game.Wait(0.5);
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ExpeditionsOverlay>(Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore())
        .Forget();
    game.Wait(2);
    Shoot("map");

    EXPECT_TRUE(game.CanTap("ExpeditionsOverlay/MountainCamp/Select"));
    EXPECT_TRUE(game.CanTap("ExpeditionsOverlay/MountainPass/Select"));
    // Unlocked but not played: none of its three levels is done.
    EXPECT_EQ(game.TextOf("MountainCamp/Progress/Label"), "0/3");
    EXPECT_FALSE(game.IsVisible("ExpeditionsOverlay/ForestSteams/Card")) << "below the view";

    // The drag leads from the upper end of the valley to the lower one, so the forest card that
    // was out of view has to appear and the camp card has to go.
    game.Drag("ExpeditionsOverlay/MountainPass/Card", {0, 700}, 20);
    game.Wait(2);
    Shoot("map-home");
    EXPECT_TRUE(game.CanTap("ExpeditionsOverlay/Home/Home"));
    EXPECT_TRUE(game.CanTap("ExpeditionsOverlay/ForestSteams/Select"));
    EXPECT_FALSE(game.IsVisible("ExpeditionsOverlay/MountainCamp/Card")) << "above the view";
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace Borea
