#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "support/Game.h"
#include "support/OfferDecliner.h"

namespace Borea {
namespace {

using enum CollectableType;

/// Plays the game's own first chapter as a player would: by walking, waiting and tapping what the screen shows.
class FirstChapter : public testing::Test {
protected:
    FirstChapter() { DeclineOffers(); }

    void DeclineOffers() { _decliner.emplace(_game.Resolve<IUiService>()); }

    std::string ActiveQuest() const { return _game.State()->Journal->ActiveQuestId; }
    bool IsComplete() const { return _game.State()->Journal->State == JournalState::Complete; }

    /// The card has moved on to that quest and turned to face it.
    void AwaitQuest(const std::string& id, double limit = 20) {
        _game.WaitUntil([&] { return ActiveQuest() == id && !IsComplete(); }, limit);
        _game.WaitUntil([&] { return _game.IsVisible("Quest/Active"); }, 10);
        _game.WaitUntil([&] { return !_game.Resolve<ICutscenesService>().PlayingProperty().Value(); }, 30);
        EXPECT_THAT(CardFaults(), testing::IsEmpty()) << id;
    }

    void SkipOpening() {
        _game.WaitUntil([&] { return _game.CanTap("Skip"); }, 10);
        _game.Tap("Skip");
        const auto& user = _game.Resolve<IUserService>();
        _game.WaitUntil([&] { return Contains(user.Latest()->Properties<Properties>()->PlayedCutscenes, "intro"); },
                        30);
    }

    /// Chops the nearest trees, as the card's camera shows them, until the character holds that much wood.
    void ChopUntil(int wood) {
        for (int trees = 0; trees < 40 && _game.Held(Wood) < wood; ++trees) {
            const auto tree = _game.Resolve<IRenderService>().FindAsync("wood", ObjectType::Hurdle);
            _game.WaitUntil([&] { return tree.IsCompleted(); });
            _game.WalkTo(tree.Result()->Parent()->Position(),
                         {.Within = 1, .Until = [&] { return _game.Held(Wood) >= wood; }});
            _game.Wait(2);
        }
        ASSERT_GE(_game.Held(Wood), wood);
    }

    /// Whoever the character has on its rope.
    std::string Roped() const {
        const auto roped = FirstOrDefault(_game.State()->Npc, Where(&Npc::State, NpcState::Roped));
        return roped ? roped->Id : std::string{};
    }

    /// Goes to the settler and pulls whoever it ropes on the way, which is that one unless another stood in the way,
    /// to the fire. Returns the one it pulled.
    std::string Drag(const std::string& id) {
        _game.WalkTo(id, {.Within = 1.4f, .Until = [&] { return !Roped().empty(); }});
        _game.WaitUntil([&] { return !Roped().empty(); }, 5);
        const std::string dragged = Roped();
        const auto isDelivered = [&] { return _game.State()->FindNpc(dragged)->State >= NpcState::Delivered; };
        // Past the fire, so that the block in tow slides into it.
        const Vector3 from = _game.FindInWorld(dragged)->Position();
        _game.WalkTo(Vector3{from.X, 0, from.Z}.Normalized() * -3.2f, {.Until = isDelivered});
        _game.WaitUntil(isDelivered, 10);
        return dragged;
    }

    /// Clipped or overflowing texts of the quest card.
    std::vector<std::string> CardFaults() const {
        std::vector<std::string> faults = _game.TextFaults();
        std::erase_if(faults, [](const std::string& fault) { return fault.find("Quest") == std::string::npos; });
        return faults;
    }

    void AwaitThawed(const std::string& id) {
        _game.WaitUntil([&] { return _game.State()->FindNpc(id)->State > NpcState::Delivered; }, 15);
    }

    /// Walks up to the settler, taps its button and reads the dialog to its end.
    void Talk(const std::string& id) {
        _game.WalkTo(id, {.Within = 1.6f, .Until = [&] { return _game.CanTap(id + "/TalkButton"); }});
        _game.WaitUntil([&] { return _game.CanTap(id + "/TalkButton"); }, 10);
        _game.Tap(id + "/TalkButton");
        _game.WaitUntil([&] { return _game.CanTap("Continue"); }, 5);
        for (int lines = 0; lines < 12 && _game.IsVisible("Continue"); ++lines) {
            _game.Wait(0.6);
            if (_game.CanTap("Continue")) _game.Tap("Continue");
        }
        _game.Wait(0.6);
    }

    Game _game{{.QuestLine = true, .ShowsOpening = true}};
    std::optional<OfferDecliner> _decliner;
};

TEST_F(FirstChapter, ANewPlayerIsLedFromTheComicToTheSmithsForge) {
    // The comic, the flight through the storm, and the card.
    SkipOpening();
    EXPECT_TRUE(_game.Resolve<IUserService>().Latest()->Properties<Properties>()->ComicViewed);
    AwaitQuest("take-shovel");

    _game.WalkTo("shovel", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("take-pickaxe");
    _game.WalkTo("pickaxe", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("collect-wood");
    ChopUntil(10);

    AwaitQuest("light-bonfire");
    _game.WalkTo("bonfire-sink", {.Until = [&] { return IsComplete(); }});
    AwaitQuest("upgrade-bonfire");
    ChopUntil(20);
    _game.WalkTo(Vector3{0, 0, -2.6f}, {.Until = [&] { return _game.CanTap("Upgrade/Action"); }});
    _game.WaitUntil([&] { return _game.CanTap("Upgrade/Action"); }, 5);
    _game.Tap("Upgrade/Action");
    _game.WalkTo(Vector3{0, 0, -6});
    AwaitQuest("deliver-smith", 60);
    EXPECT_EQ(_game.Held(Rope), 6);
    _game.WaitUntil([&] { return _game.Resolve<IUiService>().Overlays().empty(); }, 15);

    EXPECT_EQ(Drag("smith"), "smith");
    AwaitThawed("smith");
    AwaitQuest("talk-smith");
    Talk("smith");

    AwaitQuest("rescue-villager");
    EXPECT_TRUE(_game.State()->FindSink("trading-post-sink")->Unlocked) << "the trading post's plot opens";
    Drag("villager-1");
    AwaitQuest("rescue-villagers");

    Drag("villager-2");
    Drag("villager-3");
    AwaitQuest("collect-wood-smithy");
    ChopUntil(15);

    // The card shows the plot's sink, which opens now.
    AwaitQuest("build-smithy");
    _game.Wait(3);
    _game.WalkTo("smithy-sink", {.Until = [&] { return _game.Held(Wood) == 0; }});
    // The smith is introduced to his new forge.
    _game.WaitUntil([&] { return _game.Resolve<ICutscenesService>().PlayingProperty().Value(); }, 30);
    EXPECT_EQ(_game.State()->FindBuilding("smithy")->State, BuildingState::Idle);

    AwaitQuest("talk-smith-forge", 60);
    Talk("smith");
    // The next chapter begins with the sled dog.
    _game.WaitUntil([&] { return ActiveQuest() == "rescue-dog"; }, 30);
    EXPECT_THAT(_game.Warnings(), testing::IsEmpty()) << "every quest's camera found its object";

    _game.Restart();
    EXPECT_EQ(ActiveQuest(), "rescue-dog");
    EXPECT_EQ(_game.State()->FindNpc("smith")->Building->Id, "smithy");
    EXPECT_EQ(_game.Held(Soft), 5 + 5 + 10 + 20 - 25 + 15 + 10 + 10 + 10 + 15 + 20 + 10 + 30 + 25);
    EXPECT_EQ(_game.Held(Rope), 2) << "the huntress and the woodcutter still wait for theirs";
}

TEST_F(FirstChapter, TheFirePaysARopeForEachSettlerSoThatAnyOrderOfRescuesGoesOn) {
    SkipOpening();
    _game.RestartAtQuest("deliver-smith", [](World::Builder& world) {
        world.Buildings = world.Buildings.Without(HasId("bonfire"))
                              .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 2}));
        Character::Builder character{*world.Character};
        character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 1})};
        character.Collectables = {Collectable::Of(Rope, 4)};
        world.Character = character.Build();
    });
    DeclineOffers();
    AwaitQuest("deliver-smith");
    // The farthest first, and whoever stands in the way is roped first.
    for (int rescues = 0; rescues < 4; ++rescues) {
        for (const char* settler : {"villager-3", "villager-2", "villager-1", "smith"}) {
            if (_game.State()->FindNpc(settler)->State != NpcState::Frozen) continue;
            AwaitThawed(Drag(settler));
            break;
        }
    }
    EXPECT_EQ(_game.Held(Rope), 0);
    AwaitQuest("talk-smith");
    Talk("smith");
    AwaitQuest("collect-wood-smithy", 30);
}

}  // namespace
}  // namespace Borea
