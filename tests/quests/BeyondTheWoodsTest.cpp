#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "activities/fishing/BoatBehaviour.h"
#include "activities/fishing/FishBehaviour.h"
#include "activities/fishing/FishingBehaviour.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "support/Game.h"
#include "support/OfferDecliner.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;

constexpr const char* DogSled = "dogsled";

Shared<Npc> AtHome(const std::string& id, NpcType type) {
    return Share(Npc{.Id = id, .Type = type, .State = NpcState::Idle, .Locality = LocalityType::Home});
}

/// The town as the first chapter leaves it: its houses and workshops standing, the fire at its third level, the sled
/// built, the people it thawed at work, and the tools it made.
void WhatTheFirstChapterLeaves(World::Builder& world) {
    const std::vector<Shared<Building>> built = {Standing("bonfire", BuildingType::Bonfire, 3),
                                                 Standing("smithy", BuildingType::Smithy),
                                                 Standing("dormitory-1", BuildingType::Dormitory, 2),
                                                 Standing("hunters-lodge", BuildingType::HuntersLodge),
                                                 Standing("counter", BuildingType::Counter),
                                                 Standing("sawmill", BuildingType::Sawmill),
                                                 Standing("corn-emitter", BuildingType::CornEmitter),
                                                 Standing("trading-post", BuildingType::TradingPost),
                                                 Standing(DogSled, BuildingType::DogSled)};
    for (const auto& building : built) {
        world.Buildings = world.Buildings.Without(HasId(building->Id)).With(building);
        world.Sinks = world.Sinks.Without(HasId(building->Id + "-sink"));
    }
    const std::vector<Shared<Npc>> thawed = {
        AtHome("smith", NpcType::Smith),         AtHome("villager-1", NpcType::Villager),
        AtHome("villager-2", NpcType::Villager), AtHome("villager-3", NpcType::Villager),
        AtHome("huntress", NpcType::Huntress),   AtHome("woodcutter", NpcType::Woodcutter),
        AtHome("trader", NpcType::Trader)};
    for (const auto& npc : thawed) world.Npc = world.Npc.Without(HasId(npc->Id)).With(npc);
    world.Hunger = Share(Hunger{.Enabled = true, .Value = 1});

    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                       Share(Tool{ToolType::Bow, 1}), Share(Tool{ToolType::Sickle, 1})};
    character.Collectables = {Collectable::Of(Soft, 120), Collectable::Of(Wood, 40), Collectable::Of(Stone, 30),
                              Collectable::Of(Plank, 12), Collectable::Of(Rope, 1)};
    world.Character = character.Build();
}

/// Plays the second chapter as a player would, from the sled dog to the gold of the old mine.
class BeyondTheWoods : public testing::Test {
protected:
    BeyondTheWoods() {
        _game.RestartAtQuest("rescue-dog", WhatTheFirstChapterLeaves);
        _decliner.emplace(_game.Resolve<IUiService>());
    }

    std::string ActiveQuest() const { return _game.State()->Journal->ActiveQuestId; }
    bool IsComplete() const { return _game.State()->Journal->State == JournalState::Complete; }

    /// With a shot folder set, the screen is kept there under this name.
    void Shot(const std::string& name) { KeepShot(_game, name); }

    /// The card has moved on to that quest, and nothing plays over it.
    void AwaitQuest(const std::string& id, double limit = 30) {
        _game.WaitUntil([&] { return ActiveQuest() == id && !IsComplete(); }, limit);
        _game.WaitUntil([&] { return _game.IsVisible("Quest/Active"); }, 10);
        _game.WaitUntil([&] { return !_game.Resolve<ICutscenesService>().PlayingProperty().Value(); }, 30);
        Shot("await-" + id);
        std::vector<std::string> faults = _game.TextFaults();
        std::erase_if(faults, [](const std::string& fault) { return fault.find("Quest") == std::string::npos; });
        EXPECT_THAT(faults, testing::IsEmpty()) << id;
    }

    /// Ropes the settler, pulls it past the fire and waits until it thaws.
    void Thaw(const std::string& id) {
        const auto state = [&] { return _game.State()->FindNpc(id)->State; };
        _game.WalkTo(id, {.Within = 1.4f, .Until = [&] { return state() == NpcState::Roped; }});
        _game.WaitUntil([&] { return state() == NpcState::Roped; }, 5);
        const Vector3 from = _game.FindInWorld(id)->Position();
        _game.WalkTo(Vector3{from.X, 0, from.Z}.Normalized() * -3.2f,
                     {.Until = [&] { return state() >= NpcState::Delivered; }, .Limit = 90});
        _game.WaitUntil([&] { return state() > NpcState::Delivered; }, 20);
    }

    /// Loads a workshop with what it takes, spends the time away and picks up what it made, until the character holds
    /// that much of it.
    void Produce(const std::string& factoryId, CollectableType made, int amount) {
        for (int rounds = 0; rounds < 4 && _game.Held(made) < amount; ++rounds) {
            const std::string inputs = factoryId + "-append-sink";
            _game.WalkTo(inputs, {.Within = 0.5f});
            _game.Wait(3);
            _game.LeaveFor(TimeSpan::FromMinutes(3));
            _game.WalkTo(factoryId + "-source", {.Within = 0.5f});
            _game.Wait(3);
        }
        ASSERT_GE(_game.Held(made), amount) << factoryId;
    }

    int PickaxeLevel() const {
        const auto pickaxe = FirstOrDefault(_game.State()->Character->Tools, Where(&Tool::Type, ToolType::Pickaxe));
        return pickaxe ? pickaxe->Level : 0;
    }

    /// Fills the sink of a plot and waits while the house goes up.
    void Build(const std::string& sinkId) {
        const auto isFull = [&] { return !_game.State()->FindSink(sinkId) || !_game.State()->Activities.empty(); };
        _game.WalkTo(sinkId, {.Until = isFull});
        _game.WaitUntil(isFull, 10);
        _game.Wait(2);
        _game.LeaveFor(TimeSpan::FromSeconds(90));
    }

    /// Starts the upgrade from the panel that shows at that spot, spends the wait away from the game and claims it.
    void Upgrade(Vector3 spot, const std::string& buildingId) {
        const auto levelOf = [&] {
            return buildingId.empty() ? PickaxeLevel() : _game.State()->FindBuilding(buildingId)->Level;
        };
        const int level = levelOf();
        _game.WalkTo(spot, {.Until = [&] { return _game.CanTap("Upgrade/Action"); }});
        _game.WaitUntil([&] { return _game.CanTap("Upgrade/Action"); }, 5);
        _game.Tap("Upgrade/Action");
        _game.WalkTo(spot + Vector3{0, 0, -3});
        _game.LeaveFor(TimeSpan::FromMinutes(10));
        _game.WalkTo(spot, {.Until = [&] { return _game.CanTap("UpgradeTimer/Claim"); }});
        _game.WaitUntil([&] { return _game.CanTap("UpgradeTimer/Claim"); }, 5);
        _game.Tap("UpgradeTimer/Claim");
        _game.WaitUntil([&] { return levelOf() == level + 1; }, 5);
        _game.Wait(1);
        DeclineWhatOpened();
    }

    /// Walks up to the settler, following it while it walks, taps its button and reads the dialog to its end.
    void Talk(const std::string& id) { _game.Talk(id); }

    /// Breaks the nearest standing hurdles of a type, in the world being played, until the condition holds.
    void Break(const std::string& type, const std::function<bool()>& enough, int most = 30) {
        const auto isDown = [&](const std::string& id) {
            const auto hurdle = _game.State()->FindHurdle(id);
            return hurdle && hurdle->Complete();
        };
        for (int broken = 0; broken < most && !enough(); ++broken) {
            const Vector3 at = _game.Player()->Position();
            // Those of a group that the line has not reached yet are not there.
            const auto standing = Filter(Scenes::FindComponents<HurdlePlaceholder>(), [&](const auto& place) {
                return place->Type() == type && !isDown(place->Id());
            });
            ASSERT_FALSE(standing.empty()) << "no " << type << " left";
            const auto nearest =
                MinBy(standing, [&](const auto& place) { return Distance(place->Owner().Position(), at); });
            const std::string id = nearest->Id();
            _game.WalkTo(nearest->Owner().Position(),
                         {.Within = 1.1f, .Until = [&] { return isDown(id) || enough(); }});
            _game.WaitUntil([&] { return isDown(id) || enough(); }, 20);
            _game.Wait(1);
        }
        ASSERT_TRUE(enough()) << type;
    }

    /// From the sled at Home, through the map, into a level of a locality.
    void SetOut(const std::string& locality, int level) {
        _game.WalkTo("DogSled/Entrance", {.Until = [&] { return _game.CanTap("DogSled/Expeditions/Button"); }});
        _game.WaitUntil([&] { return _game.CanTap("DogSled/Expeditions/Button"); }, 5);
        _game.Tap("DogSled/Expeditions/Button");
        _game.WaitUntil([&] { return _game.CanTap("ExpeditionsOverlay/" + locality + "/Select"); }, 5);
        _game.Tap("ExpeditionsOverlay/" + locality + "/Select");
        const std::string play = Format("ExpeditionOverlay/Level{0}/Play", level);
        _game.WaitUntil([&] { return _game.CanTap(play); }, 5);
        _game.Tap(play);
        _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Temporary); }, 30);
        _game.Wait(2);
    }

    /// Leaves the met level, and closes the locality's screens that greet the party at Home.
    void ComeHome() {
        const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
        _game.WaitUntil([&] { return _game.CanTap(leave); }, 20);
        _game.Tap(leave);
        _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Default); }, 30);
        _game.Wait(2);
        for (const char* close : {"ExpeditionOverlay/Close", "ExpeditionsOverlay/Back"}) {
            if (!_game.CanTap(close)) continue;
            _game.Tap(close);
            _game.Wait(1);
        }
        DeclineWhatOpened();
    }

    /// A level that another test plays to its end, met here at once: its run is counted for the quest, and the game
    /// starts again, as after a journey.
    void MeetAtOnce(LocalityType locality, int level, const std::string& expeditionQuestId) {
        auto& expeditions = _game.Resolve<IExpeditionsService>();
        expeditions.LevelUnlockAsync(locality, level).Forget();
        _game.Step(2);
        expeditions.QuestUpdateAsync(expeditionQuestId, level).Forget();
        _game.Step(2);
        expeditions.LevelCompletedAsync(locality, level).Forget();
        _game.Step(2);
        _game.Restart();
        _decliner.emplace(_game.Resolve<IUiService>());
        DeclineWhatOpened();
    }

    /// Closes the screens that a start opens on its own, such as an offer, as a player who buys nothing does.
    void DeclineWhatOpened() {
        _game.Wait(2);
        auto& ui = _game.Resolve<IUiService>();
        for (int screens = 0; screens < 5 && !ui.Overlays().empty(); ++screens) {
            ui.CloseAsync().Forget();
            _game.Wait(1);
        }
    }

    /// Rows the boat after the nearest fish until the net holds that many, lands them in the pier's ring and goes
    /// ashore.
    void Fish(int units) {
        const Ref<SceneObject> boat = Game::FindFirst("Boat/Parts/Hull");
        const auto hull = [&] { return boat; };
        const auto lake = [] { return Scenes::FindComponents<FishingBehaviour>().at(0); };
        for (int frame = 0; BoatUnits(*_game.State()) < units; ++frame) {
            ASSERT_LT(frame, 60 * 120) << "the net is still short of fish";
            const Vector3 at = hull()->Position();
            Ref<FishBehaviour> nearest;
            for (const Ref<FishBehaviour>& fish : lake()->Fishes()) {
                if (fish->IsCaught()) continue;
                if (!nearest || Distance(fish->Owner().Position(), at) < Distance(nearest->Owner().Position(), at)) {
                    nearest = fish;
                }
            }
            _game.Steer((nearest->Owner().Position() - at).XZ().Normalized());
            _game.Step();
        }
        _game.ReleaseJoystick();
        // The way back to the rings is rowed as the pier's own rings lead the boat.
        const Ref<BoatBehaviour> rowing = Scenes::FindComponents<BoatBehaviour>().at(0);
        rowing->SetTarget(_game.FindInWorld("Pier/Dock/Drop"));
        _game.WaitUntil([&] { return BoatUnits(*_game.State()) == 0; }, 20);
        _game.Wait(1.5);
        rowing->SetTarget(_game.FindInWorld("Pier/Dock/Land"));
        _game.WaitUntil([&] { return _game.State()->Character->Transport == TransportType::None; }, 10);
        _game.Wait(1);
        _game.WalkTo("Pier/Dock/Pile");
        _game.Wait(2);
    }

    /// Drags a settler frozen on an expedition to its fire, and waits until it has left by the escape.
    void Free(const std::string& id, Vector3 fire) { _game.RescueAt(id, fire); }

    Game _game{{.QuestLine = true}};
    std::optional<OfferDecliner> _decliner;
};

TEST_F(BeyondTheWoods, TheSledDogLeadsToTheForestAndTheRopeWorks) {
    AwaitQuest("rescue-dog");
    Shot("beyond-01-dog");
    Thaw("dog-1");

    AwaitQuest("talk-smith-sled");
    Talk("smith");

    // The forest is open on the map, and its first glade holds someone to free.
    AwaitQuest("expedition-forest");
    SetOut("ForestSteams", 1);
    Shot("beyond-02-glade");
    Break("fir", [&] { return _game.Held(Wood) >= 8; });
    Free("villager-foreststeams-1-1", {-4, 0, -6});
    ComeHome();

    AwaitQuest("rescue-rope-weaver", 60);
    Thaw("rope-weaver");
    AwaitQuest("build-rope-factory");
    Build("rope-factory-sink");
    AwaitQuest("collect-jute", 60);
    Break("jute", [&] { return _game.Held(Jute) >= 8; });
    AwaitQuest("collect-rope");
    Shot("beyond-03-rope-works");
    Produce("rope-factory", Rope, 3);
    AwaitQuest("talk-rope-weaver");
    Talk("rope-weaver");

    // A fire big enough for the rest of the chapter's people, and the wait for it spent elsewhere.
    AwaitQuest("upgrade-bonfire-4");
    Break("fir", [&] { return _game.Held(Wood) >= 60; }, 60);
    Give(_game, Stone, 40);
    Upgrade(Vector3{0, 0, -2.6f}, "bonfire");

    AwaitQuest("expedition-abandoned-mines");
    MeetAtOnce(LocalityType::AbandonedMines, 3, "mines-camp");
    AwaitQuest("rescue-stonemason");
    Give(_game, Rope, 1);
    Thaw("stonemason");
    AwaitQuest("build-stonework");
    // Planks as the sawmill makes them, which the first chapter already plays.
    Give(_game, Plank, 15);
    Build("stonework-sink");
    AwaitQuest("collect-tile", 60);
    Produce("stonework", Tile, 3);
    AwaitQuest("board-boat");
}

struct LocalityRescue {
    const char* Locality;
    LocalityType Type;
    int Level;
    const char* QuestId;
    int Villagers;
};

class ExpeditionQuests : public BeyondTheWoods, public testing::WithParamInterface<LocalityRescue> {};

/// Each locality's rescue for the quest line, started from the sled while its quest runs: the level's variant is the
/// one played, with the people it names, and its run counts for the quest.
TEST_P(ExpeditionQuests, PlayTheirOwnVariantOfTheLevel) {
    const LocalityRescue& rescue = GetParam();
    _game.RestartWith([](World::Builder& world) {
        WhatTheFirstChapterLeaves(world);
        world.Npc = world.Npc.Without(HasId("dog-1")).With(AtHome("dog-1", NpcType::Dog));
        Character::Builder character{*world.Character};
        character.Collectables = {Collectable::Of(Wood, 50), Collectable::Of(Stone, 50), Collectable::Of(Iron, 10),
                                  Collectable::Of(Plank, 10), Collectable::Of(Rope, 4)};
        world.Character = character.Build();
    });
    DeclineWhatOpened();
    // The localities before it on the map are open by then.
    auto& expeditions = _game.Resolve<IExpeditionsService>();
    for (const LocalityType opened : {LocalityType::ForestSteams, LocalityType::AbandonedMines,
                                      LocalityType::MountainPass, LocalityType::MountainCamp}) {
        expeditions.UnlockAsync(opened).Forget();
        _game.Step(2);
        if (opened == rescue.Type) break;
    }
    expeditions.LevelUnlockAsync(rescue.Type, rescue.Level).Forget();
    _game.Step(2);
    expeditions.QuestUnlockAsync(rescue.QuestId).Forget();
    _game.Step(2);

    SetOut(rescue.Locality, rescue.Level);
    _game.Wait(1);
    Shot("expedition-" + ToLowerAscii(rescue.Locality));
    const std::string here = ToLowerAscii(rescue.Locality);
    const auto generated = Filter(_game.State()->Npc, [&](const Shared<Npc>& npc) { return Contains(npc->Id, here); });
    EXPECT_EQ(CountIf(generated, Where(&Npc::Type, NpcType::Villager)), rescue.Villagers);
    EXPECT_EQ(static_cast<int>(generated.size()), rescue.Villagers) << "and nobody else";
    EXPECT_TRUE(expeditions.TryGetQuest(rescue.Type, rescue.Level)) << "the run counts for " << rescue.QuestId;
}

INSTANTIATE_TEST_SUITE_P(
    BeyondTheWoods, ExpeditionQuests,
    testing::Values(LocalityRescue{"AbandonedMines", LocalityType::AbandonedMines, 3, "mines-camp", 2},
                    LocalityRescue{"MountainPass", LocalityType::MountainPass, 3, "pass-ledge", 2},
                    LocalityRescue{"MountainCamp", LocalityType::MountainCamp, 3, "camp-cages", 3}),
    [](const auto& info) { return std::string(info.param.Locality); });

/// What the first part of the chapter leaves: the rope works and the stonework at work, the forest and the old mines
/// open on the map.
void WhatTheWoodsLeave(World::Builder& world) {
    WhatTheFirstChapterLeaves(world);
    world.Npc = world.Npc.Without(HasId("dog-1")).With(AtHome("dog-1", NpcType::Dog));
    for (const auto& workshop :
         {Standing("bonfire", BuildingType::Bonfire, 4), Standing("rope-factory", BuildingType::RopeFactory),
          Standing("stonework", BuildingType::Stonework)}) {
        world.Buildings = world.Buildings.Without(HasId(workshop->Id)).With(workshop);
        world.Sinks = world.Sinks.Without(HasId(workshop->Id + "-sink"));
    }
    for (const auto& npc : {AtHome("rope-weaver", NpcType::RopeWeaver), AtHome("stonemason", NpcType::Stonemason)}) {
        world.Npc = world.Npc.Without(HasId(npc->Id)).With(npc);
    }
}

TEST_F(BeyondTheWoods, TheLakeThePassAndTheBlizzard) {
    _game.RestartAtQuest("board-boat", WhatTheWoodsLeave);
    _decliner.emplace(_game.Resolve<IUiService>());
    DeclineWhatOpened();
    auto& expeditions = _game.Resolve<IExpeditionsService>();
    for (const LocalityType locality : {LocalityType::ForestSteams, LocalityType::AbandonedMines}) {
        expeditions.UnlockAsync(locality).Forget();
        _game.Step(2);
    }

    AwaitQuest("board-boat");
    _game.WalkTo("Pier/Dock/Board", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("collect-fish");
    Shot("beyond-04-boat");
    Fish(6);
    AwaitQuest("talk-huntress-pass");
    Talk("huntress");

    AwaitQuest("expedition-pass");
    MeetAtOnce(LocalityType::MountainPass, 3, "pass-ledge");
    AwaitQuest("rescue-potter");
    Thaw("potter");
    AwaitQuest("talk-potter");
    Talk("potter");

    // Over the new bridge to the station's side of the stream.
    AwaitQuest("build-bridge");
    _game.WalkTo(Vector3{33.2f, 0, 17.4f},
                 {.Until = [&] { return OrBlank(_game.State()->FindSink("bridge-sink")).Unlocked; }});
    _game.WaitUntil([&] { return OrBlank(_game.State()->FindSink("bridge-sink")).Unlocked; }, 20);
    Break("fir", [&] { return _game.Held(Wood) >= 25; }, 40);
    Give(_game, Plank, 10);
    Build("bridge-sink");

    AwaitQuest("rescue-shaman");
    Shot("beyond-05-shaman");
    Thaw("shaman");
    AwaitQuest("talk-shaman");
    Talk("shaman");

    // The blizzard puts the fire out and caves in the roof, and the cold settles on everyone's chest but his.
    _game.WaitUntil([&] { return _game.Resolve<ICutscenesService>().PlayingProperty().Value(); }, 20);
    _game.Wait(4);
    Shot("beyond-06-blizzard");
    AwaitQuest("relight-bonfire", 40);
    EXPECT_EQ(_game.State()->FindBuilding("bonfire")->State, BuildingState::Idle);
    EXPECT_EQ(_game.State()->FindBuilding("dormitory-1")->State, BuildingState::Broken);
    EXPECT_EQ(_game.State()->FindNpc("smith")->Sick, SickType::Pneumonia);
    EXPECT_EQ(_game.State()->FindNpc("shaman")->Sick, SickType::None) << "he is spared";
    Shot("beyond-07-dark");
    Break("fir", [&] { return _game.Held(Wood) >= 15; });
    _game.WalkTo("bonfire-sink-relight", {.Until = [&] { return IsComplete(); }});

    AwaitQuest("repair-dormitory");
    EXPECT_EQ(_game.State()->FindBuilding("bonfire")->Level, 4) << "the blizzard keeps the level";
    Give(_game, Plank, 8);
    _game.WalkTo("roof-repair-sink", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("build-smelter", 60);
    EXPECT_EQ(_game.State()->FindBuilding("dormitory-1")->State, BuildingState::Idle);
    Shot("beyond-08-mended");
    // Planks from the sawmill and tiles from the stonework, as the chapter has made them.
    Give(_game, Plank, 20);
    Give(_game, Tile, 10);
    Build("smelter-sink");

    // Ice from the lake's edge, melted for the shaman's brew, which ends the sickness.
    AwaitQuest("collect-waterbucket", 60);
    Give(_game, Aufeis, 8);
    Produce("smelter", WaterBucket, 4);
    AwaitQuest("talk-shaman-cure");
    Talk("shaman");
    AwaitQuest("upgrade-pickaxe-3");
    EXPECT_EQ(_game.State()->FindNpc("smith")->Sick, SickType::None);

    Give(_game, Iron, 10);
    Give(_game, Plank, 10);
    Upgrade(_game.FindInWorld("Smithy/Entrance")->Position(), "");
    AwaitQuest("talk-smith-camp");
    EXPECT_EQ(PickaxeLevel(), 3);
    Talk("smith");

    AwaitQuest("expedition-camp");
    MeetAtOnce(LocalityType::MountainCamp, 3, "camp-cages");
    AwaitQuest("rescue-nailer-cook");
    Give(_game, Rope, 2);
    Thaw("nailer");
    Thaw("cook");
    AwaitQuest("build-forge");
    Give(_game, Plank, 20);
    Give(_game, Stone, 25);
    Build("forge-sink");
    // Coal from the seam, which the new pickaxe breaks, and iron: the ten nails that the kitchen takes.
    AwaitQuest("collect-nail", 60);
    Give(_game, Iron, 5);
    Break("coal", [&] { return _game.Held(Coal) >= 5; });
    Produce("forge", Nail, 10);
    AwaitQuest("build-kitchen");
    Give(_game, Plank, 20);
    Build("kitchen-sink");
    AwaitQuest("collect-steak", 60);
    Give(_game, Meat, 6);
    Produce("kitchen", Steak, 3);
    AwaitQuest("send-train");
    Shot("beyond-09-kitchen");
}

/// What the chapter leaves before the train: the bridge to the station built as well.
void WhatThePassLeaves(World::Builder& world) {
    WhatTheWoodsLeave(world);
    world.Buildings = world.Buildings.Without(HasId("bridge")).With(Standing("bridge", BuildingType::Bridge));
    world.Sinks = world.Sinks.Without(HasId("bridge-sink"));
}

TEST_F(BeyondTheWoods, TheTrainRunsAndTheOldMineGivesUpItsGold) {
    _game.RestartAtQuest("send-train", WhatThePassLeaves);
    // What the cooked steaks opened: the station's first ride asks for its load.
    _game.Store().Dispatch(TrainRidesUnlock{});
    _decliner.emplace(_game.Resolve<IUiService>());
    DeclineWhatOpened();

    AwaitQuest("send-train");
    _game.WalkTo("train-append-sink", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("build-mine");
    EXPECT_TRUE(_game.State()->Train->TrainRide) << "the train is on its way";
    Shot("beyond-10-train");
    Build("mine-sink");
    AwaitQuest("talk-smith-gold");
    Talk("smith");

    // The old mine's drift: the powder for the fall of rock, the miners' chests behind it.
    AwaitQuest("collect-goldOre-1");
    _game.WalkTo("Mine/Entrance", {.Until = [&] { return _game.CanTap("Mine/ExpeditionButton/Canvas/Enter"); }});
    _game.WaitUntil([&] { return _game.CanTap("Mine/ExpeditionButton/Canvas/Enter"); }, 5);
    _game.Tap("Mine/ExpeditionButton/Canvas/Enter");
    _game.WaitUntil([&] { return _game.CanTap("ExpeditionOverlay/Level1/Play"); }, 5);
    _game.Tap("ExpeditionOverlay/Level1/Play");
    _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Temporary); }, 30);
    _game.Wait(2);
    Break("stone", [&] { return _game.Held(Stone) >= 8; });
    Break("iron", [&] { return _game.Held(Iron) >= 16; });
    Break("dynamite", [&] { return _game.Held(Dynamite) >= 2; });
    _game.WalkTo(Game::FindFirst("Blockers/Fall/Front")->Position(), {.Within = 0.4f});
    _game.Wait(6);
    Break("chest", [&] { return _game.Held(GoldOre) >= 4; });
    Shot("beyond-11-gold");
    Break("rope", [&] { return _game.Held(Rope) >= 1; });
    Free("stonemason-mines-1-1", {4, 0, -6});
    ComeHome();

    // The gold goes off by train, and the next chapter begins with the tree that stops it.
    _game.WaitUntil([&] { return ActiveQuest() == "clear-railway"; }, 60);
    EXPECT_GE(_game.Held(GoldOre), 4);
    Shot("beyond-12-end");
}

}  // namespace
}  // namespace Borea
