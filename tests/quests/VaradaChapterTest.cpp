#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "activities/holes/HoleBehaviour.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "support/ExpeditionPlayer.h"
#include "support/Game.h"
#include "support/OfferDecliner.h"
#include "support/Shots.h"
#include "ui/overlays/NotEnoughCollectablesOverlay.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;

/// Plays the road to Varada as a player would, from the first quest after the gold ore.
class VaradaChapter : public testing::Test {
protected:
    VaradaChapter() { DeclineOffers(); }

    /// Offers are declined, and so is buying what a sink passed on the way still wants.
    void DeclineOffers() {
        _decliner.emplace(_game.Resolve<IUiService>());
        _shortfalls.emplace(_game.Resolve<IUiService>());
    }

    std::string ActiveQuest() const { return _game.State()->Journal->ActiveQuestId; }
    bool IsComplete() const { return _game.State()->Journal->State == JournalState::Complete; }
    bool IsPlayingCutscene() const { return _game.Resolve<ICutscenesService>().PlayingProperty().Value(); }

    void AwaitQuest(const std::string& id, double limit = 40) {
        _game.WaitUntil([&] { return ActiveQuest() == id && !IsComplete(); }, limit);
        _game.WaitUntil([&] { return !IsPlayingCutscene(); }, 40);
        _game.WaitUntil([&] { return _game.IsVisible("Quest/Active"); }, 10);
        CloseTutorials();
        std::vector<std::string> faults = _game.TextFaults();
        std::erase_if(faults, [](const std::string& fault) { return fault.find("Quest") == std::string::npos; });
        EXPECT_THAT(faults, testing::IsEmpty()) << "the card of " << id;
    }

    /// The cutscene that the quest just completed plays; its screen is kept some seconds in.
    void WatchCutscene(const std::string& shot, double seconds) {
        _game.WaitUntil([&] { return IsPlayingCutscene(); }, 20);
        _game.Wait(seconds);
        Shot(shot);
    }

    /// A tutorial or reward that a quest's completion opens is read and closed.
    void CloseTutorials() {
        _game.Wait(2.5);
        for (const char* close :
             {"HungerTutorialOverlay/Close", "CollectionsTutorialOverlay/Close", "RewardOverlay/Close"}) {
            if (_game.CanTap(close)) _game.Tap(close);
        }
        _game.Wait(0.5);
    }

    /// With a shot folder set, the screen is kept there under this name.
    void Shot(const std::string& name) { KeepShot(_game, name); }

    /// Home as the earlier chapters leave it: the smith at his forge, a big fire, the tools of the road.
    static void EarlierChapters(World::Builder& world) {
        world.Buildings = world.Buildings.Without(HasId("bonfire"))
                              .Without(HasId("smithy"))
                              .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 5}))
                              .With(Share(Building{"smithy", BuildingType::Smithy, BuildingState::Idle, 1}));
        Npc smith{.Id = "smith", .Type = NpcType::Smith, .State = NpcState::Idle, .Locality = LocalityType::Home};
        smith.Building = Share(BuildingIndex{"smithy", 1, false});
        smith.Position = {-5.6f, 0, 3.2f};
        // Fed at the counter a moment ago.
        smith.NextOrderAt = DateTime::Now() + TimeSpan::FromHours(2);
        world.Npc = world.Npc.Without(HasId("smith")).With(Share(smith));
        // Everyone the earlier chapters thawed waits by the fire; this chapter's newcomers are still out in the cold.
        world.Npc = Map(world.Npc, [](const Shared<Npc>& npc) {
            if (Contains(std::vector<std::string>{"smith", "potion-maker", "archaeologist", "shaman-kidnapped"},
                         npc->Id))
                return npc;
            Npc::Builder thawed{*npc};
            thawed.State = NpcState::Idle;
            thawed.Position = {2.5f, 0, -3.5f};
            return thawed.Build();
        });
        Character::Builder character{*world.Character};
        character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                           Share(Tool{ToolType::Bow, 1})};
        character.Collectables = {Collectable::Of(Wood, 30), Collectable::Of(Stone, 15)};
        world.Character = character.Build();
    }

    /// Walks up to the settler, taps its button and reads the dialog to its end.
    void Talk(const std::string& id) {
        // One who is still walking home is followed.
        _game.Talk(id, {.Tries = 40, .Pause = 1});
    }

    /// Chops the nearest standing firs until the quest is done.
    void ChopFirsUntilComplete() {
        for (int trees = 0; trees < 20 && !IsComplete() && ActiveQuest() == "clear-railway"; ++trees) {
            const Vector3 at = _game.Player()->Position();
            std::string nearest;
            Vector3 place;
            float best = 1e9f;
            for (const Ref<HurdlePlaceholder>& hurdle : Scenes::FindComponents<HurdlePlaceholder>()) {
                const auto record = FirstOrDefault(_game.State()->Hurdles, Where(&Hurdle::Id, hurdle->Id()));
                if (hurdle->Type() != "fir" || (record && record->LatestHealth <= 0)) continue;
                if (!hurdle->Owner().ActiveInHierarchy()) continue;
                const float distance = Distance(hurdle->Owner().Position(), at);
                if (distance < best) best = distance, nearest = hurdle->Id(), place = hurdle->Owner().Position();
            }
            ASSERT_FALSE(nearest.empty());
            const auto isCleared = [&] {
                const auto hurdle = FirstOrDefault(_game.State()->Hurdles, Where(&Hurdle::Id, nearest));
                return IsComplete() || (hurdle && hurdle->LatestHealth <= 0);
            };
            _game.WalkTo(place, {.Within = 1.2f, .Until = isCleared});
            _game.WaitUntil(isCleared, 30);
            _game.Wait(1.5);
        }
    }

    /// Takes the road by the button that leads to the other town.
    void Travel(LocalityType to) {
        CloseTutorials();
        _game.WaitUntil([&] { return _game.CanTap("HomeHud/Travel"); }, 10);
        _game.Tap("HomeHud/Travel");
        _game.Wait(1);
        _game.WaitUntilLoaded();
        _game.WaitUntil([&] { return _game.State()->Locality == to; }, 20);
        _game.Wait(1);
    }

    /// The dog sled built and its dog home, ropes for the captives and wood for the fares.
    static void SledReady(World::Builder& world) {
        EarlierChapters(world);
        world.Buildings = world.Buildings.Without(HasId("dogsled"))
                              .With(Share(Building{"dogsled", BuildingType::DogSled, BuildingState::Idle, 1}));
        Npc dog{.Id = "dog-1", .Type = NpcType::Dog, .State = NpcState::Idle, .Locality = LocalityType::Home};
        dog.Position = {40, 0, -3};
        world.Npc = world.Npc.Without(HasId("dog-1")).With(Share(dog));
        Character::Builder character{*world.Character};
        character.Collectables = {Collectable::Of(Wood, 60), Collectable::Of(Rope, 8)};
        world.Character = character.Build();
    }

    /// Waits for a write of the user's progress, as each waits for the one before.
    void Finish(Task<> write) {
        while (!write.IsCompleted()) _game.Step();
    }

    /// The steaming forest, as the chapter before leaves it: opened and played through.
    void PlayedTheForest() {
        auto& expeditions = _game.Resolve<IExpeditionsService>();
        Finish(expeditions.UnlockAsync(LocalityType::ForestSteams));
        for (int level = 1; level <= 3; ++level) {
            Finish(expeditions.LevelCompletedAsync(LocalityType::ForestSteams, level));
        }
    }

    Shared<ExpeditionQuestIndex> ExpeditionQuest(const std::string& id) const {
        const auto properties = _game.Resolve<IUserService>().Latest()->Properties<Properties>();
        return FirstOrDefault(FlatMap(properties->Expeditions, &ExpeditionIndex::Quests), HasId(id));
    }

    /// The cave: the strongbox's key opens the gate, and each frozen captive is pulled past the fire.
    void FreeTheCave(int captives) {
        _expedition.Break("robbers-cave-strongbox");
        _game.WalkTo(_expedition.SinkNear({0, 0, 6}));
        _game.WaitUntil([&] { return _game.Held(GateWoodKey) == 0; }, 15);
        _expedition.ThawCaptives(captives);
    }

    /// Takes the chest that the shaman holds for a finished rescue, and claims what is in it.
    void TakeChest(const std::string& shaman) {
        const std::string take = shaman + "/Rescues/Take";
        _game.WalkTo(shaman, {.Within = 1.6f, .Until = [&] { return _game.CanTap(take); }});
        _game.WaitUntil([&] { return _game.CanTap(take); }, 30);
        _game.Tap(take);
        _game.WaitUntil([&] { return _game.CanTap("ExpeditionQuestRewardsOverlay/Panel/Claim"); }, 20);
        _game.Tap("ExpeditionQuestRewardsOverlay/Panel/Claim");
    }

    /// The bank of fallen rock before the south-eastern outcrop: the pickaxe breaks a way through where the road from
    /// the fire meets it, rock by rock until the walk gets past.
    void BreakThroughScree(Vector3 beyond) {
        const Vector3 gap{38, 0, -8.4f};
        // Their places are noted first, since the rocks' objects do not last through a break.
        std::vector<std::tuple<float, std::string, Vector3>> rocks;
        for (const Ref<HurdlePlaceholder>& rock : Scenes::FindComponents<HurdlePlaceholder>()) {
            if (rock->Id().starts_with("scree-") && rock->Owner().ActiveInHierarchy())
                rocks.emplace_back(Distance(rock->Owner().Position(), gap), rock->Id(), rock->Owner().Position());
        }
        std::ranges::sort(rocks, {}, [](const auto& rock) { return std::get<0>(rock); });
        for (int broken = 0; broken < 6; ++broken) {
            if (broken >= 2) {
                try {
                    _game.WalkTo(beyond, {.Within = 1, .Limit = 20});
                    return;
                } catch (const std::runtime_error&) {
                    // Still walled in: the next rock along.
                }
            }
            const auto& [distance, id, place] = rocks.at(broken);
            _expedition.BreakAt(id, place);
        }
        _game.WalkTo(beyond, {.Within = 1});
    }

    /// Goes to the settler and pulls it past the fire.
    void Drag(const std::string& id) {
        _game.WalkTo(id,
                     {.Within = 1.4f, .Until = [&] { return _game.State()->FindNpc(id)->State == NpcState::Roped; }});
        _game.WaitUntil([&] { return _game.State()->FindNpc(id)->State == NpcState::Roped; }, 5);
        const auto isDelivered = [&] { return _game.State()->FindNpc(id)->State >= NpcState::Delivered; };
        const Vector3 from = _game.FindInWorld(id)->Position();
        _game.WalkTo(Vector3{from.X, 0, from.Z}.Normalized() * -3.2f, {.Until = isDelivered});
        _game.WaitUntil(isDelivered, 10);
    }

    Game _game;
    std::optional<OfferDecliner> _decliner;
    std::optional<OverlayDecliner<NotEnoughCollectablesOverlay>> _shortfalls;
    ExpeditionPlayer _expedition{_game};
};

TEST_F(VaradaChapter, TheRoadToVaradaTheRatsAndTheRobbedTrain) {
    _game.RestartAtQuest("clear-railway", EarlierChapters);
    DeclineOffers();
    // The chapter opens as the gold train runs into a fallen tree; the line's last gold quest plays it.
    const Task<> braking = _game.Resolve<ICutscenesService>().PlayAsync("braking-train", true);
    WatchCutscene("varada-00-braking-train", 4);
    _game.WaitUntil([&] { return braking.IsCompleted(); }, 20);
    AwaitQuest("clear-railway");
    Shot("varada-01-clear-railway");
    ChopFirsUntilComplete();

    AwaitQuest("talk-smith-road");
    Talk("smith");

    // The smith's word opens the road, and the card points at its sign.
    AwaitQuest("travel-varada");
    Shot("varada-02-the-road");
    _game.WalkTo("sign-to-varada", {.Within = 1.5f, .Until = [&] { return _game.CanTap("Signs/Go"); }});
    _game.Tap("Signs/Go");
    _game.Wait(1);
    _game.WaitUntilLoaded();
    _game.WaitUntil([&] { return _game.State()->Locality == LocalityType::Varada; }, 20);

    AwaitQuest("talk-mayor-1");
    Shot("varada-03-the-mayor");
    Talk("varada-mayor");
    AwaitQuest("talk-barman");
    Talk("varada-barman");

    AwaitQuest("chase-saloon-rats");
    _game.WalkTo("varada-saloon", {.Within = 0.5f, .Until = [&] { return IsComplete(); }});
    AwaitQuest("talk-mayor-2");
    EXPECT_TRUE(_game.Resolve<IUserService>().Latest()->Properties<Properties>()->ParamsIndex->SaloonRatsDisabled);
    _game.WalkTo(Vector3{2, 0, -4});
    Talk("varada-mayor");

    // That night the train is robbed, and the sheriff has news.
    WatchCutscene("varada-04-the-robbery", 6);
    AwaitQuest("talk-sheriff-1", 60);
    EXPECT_TRUE(
        Contains(_game.Resolve<IUserService>().Latest()->Properties<Properties>()->PlayedCutscenes, "train-robbery"));
    Talk("varada-sheriff");
    AwaitQuest("slay-wolves-trail");
    Shot("varada-05-the-trail");
}

TEST_F(VaradaChapter, TheRobbersTrailTheirTorchAndTheRebuiltSaloon) {
    _game.RestartAtQuest("slay-wolves-trail", [](World::Builder& world) {
        EarlierChapters(world);
        Character::Builder character{*world.Character};
        character.Collectables = {Collectable::Of(Plank, 15), Collectable::Of(Nail, 10)};
        world.Character = character.Build();
    });
    DeclineOffers();
    AwaitQuest("slay-wolves-trail");
    // The wolves keep to the outcrop beyond the scree; round their grounds with the bow at the ready.
    BreakThroughScree({38.5f, 0, -11});
    Shot("varada-06-the-wolves-grounds");
    const Vector3 grounds{39.5f, 0, -12};
    for (int round = 0; round < 30 && ActiveQuest() == "slay-wolves-trail"; ++round) {
        _game.WalkTo(grounds + Vector3{round % 2 ? 2.f : -2.f, 0, round % 3 ? 1.f : -1.f},
                     {.Within = 0.5f, .Until = [&] { return IsComplete(); }});
        _game.Wait(3);
    }

    AwaitQuest("talk-sheriff-2");
    EXPECT_GE(_game.Held(Meat), 2);
    Travel(LocalityType::Varada);
    Talk("varada-sheriff");

    // That night the robbers come back with a torch.
    WatchCutscene("varada-12-the-torch", 5);
    AwaitQuest("repair-varada-saloon", 60);
    EXPECT_EQ(_game.State()->FindBuilding("varada-saloon")->State, BuildingState::Broken);
    Shot("varada-13-the-burnt-saloon");
    _game.WalkTo("varada-saloon-sink", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("talk-mayor-3", 60);
    EXPECT_NE(_game.State()->FindBuilding("varada-saloon")->State, BuildingState::Broken);
    Talk("varada-mayor");
    AwaitQuest("raid-robbers-cave");
    const auto properties = _game.Resolve<IUserService>().Latest()->Properties<Properties>();
    EXPECT_TRUE(Any(properties->Expeditions, Where(&ExpeditionIndex::Locality, LocalityType::RobbersCave)))
        << "the sled's map shows the cave";
    EXPECT_FALSE(Any(properties->Expeditions, Where(&ExpeditionIndex::Locality, LocalityType::RobbersCamp)));
}

TEST_F(VaradaChapter, TheCavesCaptivesAreCountedAndTheirChestIsTakenAtTheShamans) {
    _game.RestartAtQuest("raid-robbers-cave", SledReady);
    DeclineOffers();
    PlayedTheForest();
    AwaitQuest("raid-robbers-cave");
    ASSERT_TRUE(ExpeditionQuest("robbers-cave-captives")) << "the quest opens the captives' rescue";

    // Each of the cave's two quest levels counts once.
    _expedition.Play(LocalityType::RobbersCave, 1);
    FreeTheCave(2);
    _expedition.Leave();
    EXPECT_EQ(ExpeditionQuest("robbers-cave-captives")->Values.Count(), 1);
    EXPECT_EQ(ActiveQuest(), "raid-robbers-cave");
    _expedition.Play(LocalityType::RobbersCave, 2);
    FreeTheCave(3);
    _expedition.BreakAll("iron", 3);
    _expedition.Leave();

    // The robbers left the shaman in the snow by the road: rope him and bring him to the fire.
    AwaitQuest("rescue-shaman-and-smith", 30);
    _game.WaitUntil([&] { return bool(_game.FindInWorld("shaman-kidnapped")); }, 5);
    Shot("varada-05-the-shaman-in-the-snow");
    Drag("shaman-kidnapped");

    AwaitQuest("take-cave-chest", 40);
    const int ropes = _game.Held(Rope);
    Shot("varada-06-the-chest");
    TakeChest("shaman-kidnapped");
    AwaitQuest("talk-shaman-save-FS-2");
    EXPECT_TRUE(ExpeditionQuest("robbers-cave-captives")->Completed);
    EXPECT_EQ(_game.Held(Rope), ropes + 3) << "the chest's rewards";
    Talk("shaman-kidnapped");
    AwaitQuest("save-forest-folk");
    EXPECT_TRUE(ExpeditionQuest("shaman-save-FS"));
}

TEST_F(VaradaChapter, ThePotionMakerTheCircusTheArchaeologistAndFathersReturn) {
    _game.RestartAtQuest("rescue-potion-maker", [](World::Builder& world) {
        EarlierChapters(world);
        Npc shaman = *FirstOrDefault(world.Npc, HasId("shaman-kidnapped"));
        shaman.State = NpcState::Idle;
        world.Npc = world.Npc.Without(HasId("shaman-kidnapped")).With(Share(shaman));
        Character::Builder character{*world.Character};
        // Ropes for the two still in the ice, and the sawmill's planks of the chapter before.
        character.Collectables = {Collectable::Of(Wood, 30), Collectable::Of(Rope, 2), Collectable::Of(Plank, 6)};
        world.Character = character.Build();
    });
    DeclineOffers();
    AwaitQuest("rescue-potion-maker");
    Drag("potion-maker");
    AwaitQuest("talk-potion-maker", 60);
    Talk("potion-maker");

    AwaitQuest("use-potionSpeed-1");
    EXPECT_EQ(_game.Held(PotionSpeed), 2) << "her thanks";
    Shot("varada-07-a-speed-potion");
    _game.WaitUntil([&] { return _game.CanTap("HomeHud/Speed"); }, 10);
    _game.Tap("HomeHud/Speed");

    // He froze at his old dig, beyond the scree.
    AwaitQuest("rescue-archaeologist");
    BreakThroughScree({38, 0, -9.8f});
    Drag("archaeologist");
    AwaitQuest("talk-archaeologist", 60);
    Talk("archaeologist");

    // The ringmaster wants a stage, and the planks are already in hand.
    AwaitQuest("talk-ringmaster");
    Travel(LocalityType::Varada);
    Talk("varada-ringmaster");
    AwaitQuest("talk-ringmaster-2");
    Talk("varada-ringmaster");

    // Back home the holes are out: the dig shovel lies at the old dig.
    AwaitQuest("collect-fossil");
    Travel(LocalityType::Home);
    const auto holes = Filter(Scenes::FindComponents<HoleBehaviour>(),
                              [](const Ref<HoleBehaviour>& hole) { return hole->Owner().ActiveInHierarchy(); });
    ASSERT_FALSE(holes.empty());
    // Taken on the way past the old dig, or else fetched now.
    const auto hasSpade = [&] { return _game.State()->Character->HasTool(ToolType::DigShovel); };
    if (!hasSpade()) _game.WalkTo("digshovel", {.Within = 0.3f, .Until = hasSpade});
    _game.WaitUntil(hasSpade, 5);
    EXPECT_FALSE(_game.FindInWorld("DigShovelSpot")) << "one owned is not offered again";
    for (const Ref<HoleBehaviour>& hole : holes) {
        if (_game.Held(Fossil) >= 3) break;
        _game.WalkTo(hole->Owner().Position(), {.Within = 0.9f});
        _game.WaitUntil([&] { return FirstOrDefault(_game.State()->Holes, HasId(hole->Id()))->Completed; }, 15);
        CloseTutorials();
    }
    Shot("varada-08-fossils");

    AwaitQuest("sell-fossil-1");
    _game.WalkTo("ArchaeologicalTent/Entrance");
    _game.WaitUntil([&] { return _game.CanTap("CollectionsButton/Button"); }, 5);
    _game.Tap("CollectionsButton/Button");
    _game.WaitUntil([&] { return _game.CanTap("CollectionsOverlay/Panel/Open/One"); }, 5);
    _game.Tap("CollectionsOverlay/Panel/Open/One");
    _game.Wait(2);
    Shot("varada-09-a-find");
    EXPECT_EQ(_game.Held(Fossil), 2);
    _game.WaitUntil([&] { return _game.CanTap("RewardOverlay/Close"); }, 5);
    _game.Tap("RewardOverlay/Close");
    _game.WaitUntil([&] { return _game.CanTap("CollectionsOverlay/Close"); }, 5);
    _game.Tap("CollectionsOverlay/Close");

    // The mayor has news of a rider from the south.
    AwaitQuest("talk-mayor-4", 30);
    Travel(LocalityType::Varada);
    Talk("varada-mayor");
    WatchCutscene("varada-10-father", 8);
    AwaitQuest("talk-smith-father", 60);
    Travel(LocalityType::Home);
    Talk("smith");
    _game.WaitUntil([&] { return ActiveQuest().empty(); }, 30);
    Shot("varada-11-the-end");
    EXPECT_TRUE(
        Contains(_game.Resolve<IUserService>().Latest()->Properties<Properties>()->PlayedCutscenes, "dad-arrival"));
    EXPECT_THAT(_game.Warnings(), testing::IsEmpty()) << "every quest's camera found its object";
}

TEST_F(VaradaChapter, TheForestFolksChestAndTheRobbersCampWithItsHorses) {
    _game.RestartAtQuest("save-forest-folk", [](World::Builder& world) {
        SledReady(world);
        Npc shaman = *FirstOrDefault(world.Npc, HasId("shaman-kidnapped"));
        shaman.State = NpcState::Idle;
        shaman.Position = {2.5f, 0, -3.5f};
        world.Npc = world.Npc.Without(HasId("shaman-kidnapped")).With(Share(shaman));
        Character::Builder character{*world.Character};
        character.Collectables = {Collectable::Of(Wood, 60), Collectable::Of(Rope, 4)};
        world.Character = character.Build();
    });
    DeclineOffers();
    // The shaman's word opened his quest in the forest. Its two levels are played in the forest's own tests; here
    // they are counted as a finished level counts them.
    PlayedTheForest();
    auto& expeditions = _game.Resolve<IExpeditionsService>();
    Finish(expeditions.QuestUnlockAsync("shaman-save-FS"));
    AwaitQuest("save-forest-folk");
    Finish(expeditions.QuestUpdateAsync("shaman-save-FS", 1));
    EXPECT_EQ(ActiveQuest(), "save-forest-folk") << "one of two";
    Finish(expeditions.QuestUpdateAsync("shaman-save-FS", 3));
    // The count is read when the quest is looked at again, as on coming home from the forest.
    _game.Restart();
    DeclineOffers();

    AwaitQuest("take-shaman-chest");
    const int hard = _game.Held(Hard);
    TakeChest("shaman-kidnapped");
    AwaitQuest("raid-robbers-camp");
    EXPECT_EQ(_game.Held(Hard), hard + 3 + 2) << "the chest's gems, and the quest's";

    _expedition.Play(LocalityType::RobbersCamp, 1);
    _expedition.FreeCaptives(2);
    std::vector<std::string> crates;
    for (const Ref<HurdlePlaceholder>& crate : Scenes::FindComponents<HurdlePlaceholder>()) {
        if (crate->Type() == "crate") crates.push_back(crate->Id());
    }
    for (const std::string& crate : crates) {
        if (_game.Held(Plank) < 4) _expedition.Break(crate);
    }
    _expedition.Leave();
    EXPECT_EQ(ExpeditionQuest("robbers-camp-horses")->Values.Count(), 1);

    _expedition.Play(LocalityType::RobbersCamp, 2);
    _expedition.FreeCaptives(3);
    _expedition.Slay(3, {10, 0, 9});
    _expedition.Leave();

    // Home again, the stolen horses are let out of the robbers' pen.
    WatchCutscene("varada-14-the-horses", 4);
    AwaitQuest("take-camp-chest", 60);
    TakeChest("shaman-kidnapped");
    AwaitQuest("rescue-potion-maker");
    EXPECT_TRUE(ExpeditionQuest("robbers-camp-horses")->Completed);
    EXPECT_GE(_game.Held(GoldOre), 6) << "the last of the stolen gold";
}

}  // namespace
}  // namespace Borea
