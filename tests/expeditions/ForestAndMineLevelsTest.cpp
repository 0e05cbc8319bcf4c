#include <gmock/gmock.h>

#include <filesystem>

#include "base/Sequences.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/blockers/BlockerBehaviour.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;

/// The shipped levels of the steaming forest and the mine, each started from Home as a player starts it.
struct ShippedLevel {
    LocalityType Locality;
    int Level;
    /// What the level's variation adds to its world, and whether this level shows it.
    const char* Variation = nullptr;
    bool ShowsVariation = false;
};

class LevelPlay {
protected:
    /// With a shot folder set, the screen is kept there under this name.
    void Shot(const std::string& name) { KeepShot(game, name); }

    /// A town whose sled is built and whose dog is home, with the tools and goods that the level asks for.
    void StartLevel(const ExpeditionLevel& level) {
        game.RestartWith([&](World::Builder& world) {
            world.Buildings =
                world.Buildings.Without(Where(&Building::Id, std::string("dogsled")))
                    .With(Share(Building{
                        .Id = "dogsled", .Type = BuildingType::DogSled, .State = BuildingState::Idle, .Level = 1}));
            Npc dog{.Id = "dog-1", .Type = NpcType::Dog, .State = NpcState::Idle, .Locality = LocalityType::Home};
            world.Npc = world.Npc.Without(Where(&Npc::Id, std::string("dog-1"))).With(Share(dog));
            Character::Builder character{*world.Character};
            character.Tools = {};
            List<Collectable> held;
            for (const auto& item : level.Required) {
                if (item && item->Tool) character.Tools = character.Tools.With(item->Tool);
                if (item && item->Collectable) held = held.With(item->Collectable);
            }
            for (const auto& item : level.Cost) {
                if (item && item->Collectable) held = held.With(Collectable::Of(item->Collectable->Type, 50));
            }
            character.Collectables = held;
            world.Character = character.Build();
        });
        auto& expeditions = game.Resolve<IExpeditionsService>();
        expeditions.UnlockAsync(level.Locality).Forget();
        expeditions.LevelUnlockAsync(level.Locality, level.Level).Forget();
        game.Step();
        game.Resolve<IUiService>()
            .OpenOverlayAsync<ExpeditionOverlay>(
                {level.Locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
            .Forget();
        game.Wait(0.5);
        Shot(Format("levels-{0}-{1}", NameOf(level.Locality), level.Level));
        game.Tap(Format("ExpeditionOverlay/Level{0}/Play", level.Level));
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 30);
        game.Wait(2);
    }

    /// Walks up to the nearest standing hurdles of a type until this many are down.
    void ClearHurdles(const std::string& type, int count) {
        const auto isDown = [&](const std::string& id) {
            const auto hurdle = game.State()->FindHurdle(id);
            return hurdle && hurdle->Complete();
        };
        for (int cleared = 0; cleared < count;) {
            const Vector3 at = game.Player()->Position();
            const auto standing =
                Filter(Scenes::FindComponents<HurdlePlaceholder>(Inactive::Include),
                       [&](const auto& place) { return place->Type() == type && !isDown(place->Id()); });
            ASSERT_FALSE(standing.empty()) << "no " << type << " left";
            const auto nearest =
                MinBy(standing, [&](const auto& place) { return Distance(place->Owner().Position(), at); });
            const std::string id = nearest->Id();
            game.WalkTo(nearest->Owner().Position(), {.Within = 1.1f, .Until = [&] { return isDown(id); }});
            game.WaitUntil([&] { return isDown(id); }, 20);
            ++cleared;
        }
        game.Wait(1.5);
    }

    /// Ties the rope to the frozen settler, drags it to the fire and waits until it thaws and leaves.
    void Rescue(const std::string& id, Vector3 fire) { game.RescueAt(id, fire); }

    /// The wooden keys of the cavern's cages lie in its west and its east.
    void FetchCageKeys() {
        game.WalkTo({-19, 0, 14}, {.Within = 0.3f});
        game.WalkTo({18.5f, 0, 3}, {.Within = 0.3f});
        game.WaitUntil([&] { return game.Held(GateWoodKey) == 2; }, 3);
    }

    void LeaveWhenMet() {
        const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
        game.WaitUntil([&] { return game.CanTap(leave); }, 15);
        game.Tap(leave);
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Default); }, 30);
    }

    Shared<ExpeditionLevel> PlainLevel(LocalityType locality, int number) {
        return FirstOrDefault(
            game.Resolve<IParamsService>().Current<ParamsWrapper>()->Expeditions->Levels, [&](const auto& entry) {
                return entry->Locality == locality && entry->Level == number && entry->ExpeditionQuestId.empty();
            });
    }

    Shared<ExpeditionLevelIndex> LevelIndex(LocalityType locality, int level) const {
        const auto record = FirstOrDefault(game.Resolve<IUserService>().Latest()->Properties<Properties>()->Expeditions,
                                           Where(&ExpeditionIndex::Locality, locality));
        return record ? FirstOrDefault(record->Levels, Where(&ExpeditionLevelIndex::Level, level)) : nullptr;
    }

    /// How far the running expedition has come with the objectives of a kind and type.
    int Progress(AmountableType kind, const std::string& type) const {
        int amount = 0;
        for (const auto& entry : AsObjectives(*game.State()->Expedition)) {
            if (entry && entry->AmountableType() == kind && ToLowerAscii(entry->UnsafeType()) == type)
                amount += entry->Amount;
        }
        return amount;
    }

    /// Walks to a blocker's drop point and waits until what it asks for has opened it.
    void OpenBlocker(const std::string& path, const std::string& type, const std::string& point = "Sink") {
        const int before = Progress(AmountableType::Blockerable, type);
        game.WalkTo(Game::FindFirst(path + "/" + point)->Position(), {.Within = 0.4f});
        game.WaitUntil([&] { return Progress(AmountableType::Blockerable, type) > before; }, 20);
        game.Wait(2);
    }

    /// Goes among the wolves of an area and shoots until this many are down.
    void Hunt(Vector3 den, int count) {
        const auto done = [&] { return Progress(AmountableType::Slayable, "wolf") >= count; };
        game.WalkTo(den, {.Within = 0.5f, .Until = done});
        game.WaitUntil(done, 90);
    }

    Game game;
};

class ShippedLevels : public LevelPlay, public testing::TestWithParam<ShippedLevel> {};
class PlayedLevels : public LevelPlay, public testing::Test {};

TEST_P(ShippedLevels, HoldWhatTheirObjectivesCount) {
    const ShippedLevel shipped = GetParam();
    const auto params = game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const Shared<ExpeditionLevel> level = FirstOrDefault(params->Expeditions->Levels, [&](const auto& entry) {
        return entry->Locality == shipped.Locality && entry->Level == shipped.Level && entry->ExpeditionQuestId.empty();
    });
    ASSERT_TRUE(level);
    StartLevel(*level);
    ASSERT_EQ(game.State()->Expedition->Level, shipped.Level);

    const auto placeholders = Scenes::FindComponents<HurdlePlaceholder>(Inactive::Include);
    for (const auto& destroy : level->DestroyObjectives) {
        const auto count =
            std::ranges::count_if(placeholders, [&](const auto& place) { return place->Type() == destroy->Type; });
        EXPECT_GE(count, destroy->Amount) << destroy->Type;
    }
    const auto blockers = Scenes::FindComponents<BlockerBehaviour>();
    for (const auto& blocker : level->BlockerableObjectives) {
        const auto count =
            std::ranges::count_if(blockers, [&](const auto& found) { return found->Type() == blocker->Type; });
        EXPECT_GE(count, blocker->Amount) << blocker->Type;
    }

    // One frozen or caged settler for each to rescue, each at a point of its own.
    int rescues = 0;
    std::vector<std::pair<float, float>> places;
    for (const auto& npc : game.State()->Npc) {
        if (npc->Id.find(Format("-{0}-{1}-", ToLowerAscii(NameOf(shipped.Locality)), shipped.Level)) ==
            std::string::npos)
            continue;
        ++rescues;
        EXPECT_TRUE(npc->State == NpcState::Frozen || npc->State == NpcState::Locked) << npc->Id;
        places.emplace_back(npc->Position.X, npc->Position.Z);
    }
    int wanted = 0;
    for (const auto& rescue : level->ResqueObjectives) wanted += rescue->Amount;
    EXPECT_EQ(rescues, wanted);
    std::ranges::sort(places);
    EXPECT_EQ(std::ranges::adjacent_find(places), places.end()) << "two settlers share a point";

    int wolves = 0;
    for (const auto& slay : level->SlayObjectives) wolves += slay->Amount;
    if (wolves > 0) {
        game.WaitUntil([&] { return game.State()->Enemies.Count() > 0; }, 5);
    }

    if (shipped.Variation) {
        std::vector<Ref<SceneObject>> added;
        Scenes::Search(Inactive::Include, [&](SceneObject& object) {
            if (object.Path().ends_with(std::string("/") + shipped.Variation)) added.emplace_back(object);
            return false;
        });
        ASSERT_EQ(added.size(), 1u) << shipped.Variation;
        EXPECT_EQ(added[0]->ActiveSelf(), shipped.ShowsVariation) << shipped.Variation;
    }

    // The locality is heard as well as seen.
    const auto ambience = Game::FindAll("Ambience");
    ASSERT_EQ(ambience.size(), 1u);
    EXPECT_TRUE(ambience[0]->GetComponent<AudioSource>()->IsPlaying());

    KeepShot(game, Format("{0}-{1}.png", NameOf(shipped.Locality), shipped.Level));
}

/// The first glade is played as a player plays it: wood from the firs, rope from the trail, the villager dragged to
/// the fire, and home with the level done.
TEST_F(PlayedLevels, TheFirstGladeIsMetByChoppingAndARescue) {
    StartLevel(*PlainLevel(LocalityType::ForestSteams, 1));
    ClearHurdles("fir", 3);
    EXPECT_GE(game.Held(Wood), 8);
    ClearHurdles("rope", 1);
    EXPECT_GE(game.Held(Rope), 1);
    Rescue("villager-foreststeams-1-1", {-4, 0, -6});
    game.Wait(1);
    Shot("forest-1-thawed");
    LeaveWhenMet();
    EXPECT_EQ(LevelIndex(LocalityType::ForestSteams, 1)->State, ExpeditionLevelState::Completed);
}

/// The springs: firs for the bridge, the bridge over the stream, and the wolves of the den shot with the bow.
TEST_F(PlayedLevels, TheSpringsAreCrossedByTheBridgeAndTheDenIsHunted) {
    StartLevel(*PlainLevel(LocalityType::ForestSteams, 2));
    ClearHurdles("fir", 8);
    OpenBlocker("Blockers/Bridge", "bridge");
    Shot("forest-2-bridge");
    Hunt({-12, 0, 27}, 2);
    Shot("forest-2-den");
    LeaveWhenMet();
    EXPECT_EQ(LevelIndex(LocalityType::ForestSteams, 2)->State, ExpeditionLevelState::Completed);
}

/// The cavern: iron from the south, the keys of the cages from its corners and that of the iron gate from the wolves'
/// lair, the gate, and the caged miners freed.
TEST_F(PlayedLevels, TheCavernsMinersAreFreedBehindTheIronGate) {
    StartLevel(*PlainLevel(LocalityType::Mines, 2));
    ClearHurdles("iron", 3);
    EXPECT_GE(game.Held(Iron), 12);
    FetchCageKeys();
    game.WalkTo({12, 0, 21}, {.Within = 0.3f});
    game.WaitUntil([&] { return game.Held(GateIronKey) == 1; }, 3);
    Hunt({11, 0, 19}, 2);
    OpenBlocker("Blockers/Gate", "gate-iron");
    Shot("mines-2-gate");
    OpenBlocker("Blockers/CageWest", "cage");
    OpenBlocker("Blockers/CageEast", "cage");
    Shot("mines-2-cages");
    game.WaitUntil(
        [&] {
            return Progress(AmountableType::Resqueable, "nailer") + Progress(AmountableType::Resqueable, "potter") == 2;
        },
        10);
    LeaveWhenMet();
    EXPECT_EQ(LevelIndex(LocalityType::Mines, 2)->State, ExpeditionLevelState::Completed);
}

/// The springs at dusk: the bridge again, pines for a better pickaxe, the palisade's key from the den and two
/// settlers dragged from behind the gate to the fire on the north bank.
TEST_F(PlayedLevels, TheSpringsAtDuskAreMetBehindThePalisade) {
    StartLevel(*PlainLevel(LocalityType::ForestSteams, 3));
    ClearHurdles("fir", 3);
    ClearHurdles("rope", 2);
    OpenBlocker("Blockers/Bridge", "bridge");
    ClearHurdles("pine", 4);
    game.WalkTo({-12, 0, 29}, {.Within = 0.3f});
    game.WaitUntil([&] { return game.Held(GateWoodKey) == 1; }, 3);
    OpenBlocker("Blockers/Gate", "gate");
    Shot("forest-3-gate");
    Rescue("ropeweaver-foreststeams-3-1", {13, 0, 37.5});
    Rescue("woodcutter-foreststeams-3-1", {13, 0, 37.5});
    LeaveWhenMet();
    EXPECT_EQ(LevelIndex(LocalityType::ForestSteams, 3)->State, ExpeditionLevelState::Completed);
}

/// The drift: stone and iron, powder from the kegs for the fall of rock, and the stonemason behind it.
TEST_F(PlayedLevels, TheDriftIsBlownOpenToTheFrozenStonemason) {
    StartLevel(*PlainLevel(LocalityType::Mines, 1));
    ClearHurdles("stone", 2);
    ClearHurdles("iron", 4);
    ClearHurdles("dynamite", 1);
    OpenBlocker("Blockers/Fall", "barrier", "Front");
    Shot("mines-1-fuse");
    // The fuse burns for a few seconds before the rock goes.
    game.Wait(5);
    ClearHurdles("rope", 1);
    Rescue("stonemason-mines-1-1", {4, 0, -6});
    LeaveWhenMet();
    EXPECT_EQ(LevelIndex(LocalityType::Mines, 1)->State, ExpeditionLevelState::Completed);
}

/// The smouldering cavern: coal for a pickaxe of the third level, three wolves, and two more miners in the cages.
TEST_F(PlayedLevels, TheSmoulderingCavernAsksForCoalAndThreeWolves) {
    StartLevel(*PlainLevel(LocalityType::Mines, 3));
    ClearHurdles("coal", 8);
    FetchCageKeys();
    game.WalkTo({12, 0, 21}, {.Within = 0.3f});
    game.WaitUntil([&] { return game.Held(GateIronKey) == 1; }, 3);
    Hunt({11, 0, 19}, 3);
    Shot("mines-3-lair");
    OpenBlocker("Blockers/Gate", "gate-iron");
    OpenBlocker("Blockers/CageWest", "cage");
    OpenBlocker("Blockers/CageEast", "cage");
    LeaveWhenMet();
    EXPECT_EQ(LevelIndex(LocalityType::Mines, 3)->State, ExpeditionLevelState::Completed);
}

INSTANTIATE_TEST_SUITE_P(ForestAndMine, ShippedLevels,
                         testing::Values(ShippedLevel{LocalityType::ForestSteams, 1},
                                         ShippedLevel{LocalityType::ForestSteams, 2, "Land/Dusk", false},
                                         ShippedLevel{LocalityType::ForestSteams, 3, "Land/Dusk", true},
                                         ShippedLevel{LocalityType::Mines, 1},
                                         ShippedLevel{LocalityType::Mines, 2, "Land/Embers", false},
                                         ShippedLevel{LocalityType::Mines, 3, "Land/Embers", true}),
                         [](const auto& info) {
                             return Format("{0}{1}", NameOf(info.param.Locality), info.param.Level);
                         });

/// A world seen from where the party arrives and from the middle of the way on, as the game's camera shows it.
struct WorldView {
    LocalityType Locality;
    int Level;
    Vector3 Middle;
};

class ExpeditionWorlds : public LevelPlay, public testing::TestWithParam<WorldView> {
protected:
    /// Draws the frame, keeps it when a shot folder is set, and holds what it cost to a phone's frame.
    void Measure(const std::string& name) {
        const Engine::Bitmap picture = game.Screenshot();
        KeepShot(picture, name);
        const Engine::FrameStatistics counts = game.App().Instance<Engine::FrameRenderer>().Statistics();
        std::printf("%s: %d draw calls, %d triangles\n", name.c_str(), counts.DrawCalls, counts.Triangles);
        EXPECT_LE(counts.DrawCalls, 250) << name;
        EXPECT_LE(counts.Triangles, 200'000) << name;
    }
};

/// The scenery of every world, its props and lamps included, keeps to what a phone draws in a frame, and none of it
/// stands in the way from the arrival to the middle.
TEST_P(ExpeditionWorlds, KeepToTheFrameBudgetFromTheArrivalToTheMiddle) {
    const WorldView& view = GetParam();
    const auto level = PlainLevel(view.Locality, view.Level);
    ASSERT_TRUE(level);
    StartLevel(*level);
    const std::string name = Format("world-{0}-{1}", NameOf(view.Locality), view.Level);
    Measure(name + "-arrival");
    game.WalkTo(view.Middle, {.Within = 0.8f});
    EXPECT_LT(Distance(game.Player()->Position(), view.Middle), 1.2f) << "the way to the middle is open";
    Measure(name + "-middle");
}

INSTANTIATE_TEST_SUITE_P(Every, ExpeditionWorlds,
                         testing::Values(WorldView{LocalityType::ForestSteams, 1, {0, 0, 6}},
                                         WorldView{LocalityType::ForestSteams, 3, {0, 0, 7}},
                                         WorldView{LocalityType::Mines, 1, {0, 0, 9}},
                                         WorldView{LocalityType::Mines, 3, {-4, 0, 14}},
                                         WorldView{LocalityType::AbandonedMines, 3, {0, 0, 10}},
                                         WorldView{LocalityType::MountainPass, 3, {0.5f, 0, 9}},
                                         WorldView{LocalityType::MountainCamp, 3, {0, 0, 9}},
                                         WorldView{LocalityType::RobbersCave, 1, {0, 0, 3}},
                                         WorldView{LocalityType::RobbersCamp, 1, {0, 0, 6}}),
                         [](const auto& info) {
                             return Format("{0}{1}", NameOf(info.param.Locality), info.param.Level);
                         });

}  // namespace
}  // namespace Borea
