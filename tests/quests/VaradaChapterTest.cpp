#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/Sequences.h"
#include "framework/overlays/IUiService.h"
#include "model/user/IUserService.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "support/Game.h"
#include "support/OfferDecliner.h"

namespace Borea {
namespace {

using enum CollectableType;

/// Plays the road to Varada as a player would, from the first quest after the gold ore.
class VaradaChapter : public testing::Test {
protected:
    VaradaChapter() { DeclineOffers(); }

    void DeclineOffers() { _decliner.emplace(_game.Resolve<IUiService>()); }

    std::string ActiveQuest() const { return _game.State()->Journal->ActiveQuestId; }
    bool IsComplete() const { return _game.State()->Journal->State == JournalState::Complete; }
    bool IsPlayingCutscene() const { return _game.Resolve<ICutscenesService>().PlayingProperty().Value(); }

    void AwaitQuest(const std::string& id, double limit = 40) {
        _game.WaitUntil([&] { return ActiveQuest() == id && !IsComplete(); }, limit);
        _game.WaitUntil([&] { return !IsPlayingCutscene(); }, 40);
        _game.WaitUntil([&] { return _game.IsVisible("Quest/Active"); }, 10);
    }

    /// With BOREA_SHOT set to a folder, the screen is kept there under this name.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("BOREA_SHOT")) {
            _game.Screenshot().WritePng(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    /// Home as the earlier chapters leave it: the smith at his forge, a big fire, the tools of the road.
    static void EarlierChapters(World::Builder& world) {
        world.Buildings = world.Buildings.Without(HasId("bonfire"))
                              .Without(HasId("smithy"))
                              .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 3}))
                              .With(Share(Building{"smithy", BuildingType::Smithy, BuildingState::Idle, 1}));
        Npc smith{.Id = "smith", .Type = NpcType::Smith, .State = NpcState::Idle, .Locality = LocalityType::Home};
        smith.Building = Share(BuildingIndex{"smithy", 1, false});
        world.Npc = world.Npc.Without(HasId("smith")).With(Share(smith));
        Character::Builder character{*world.Character};
        character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 2}),
                           Share(Tool{ToolType::Bow, 1})};
        character.Collectables = {Collectable::Of(Wood, 30), Collectable::Of(Stone, 15), Collectable::Of(Rope, 2)};
        world.Character = character.Build();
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

    /// Chops the firs that the card's camera shows until the quest is done.
    void ChopFirsUntilComplete() {
        for (int trees = 0; trees < 20 && !IsComplete() && ActiveQuest() == "clear-railway"; ++trees) {
            const auto tree = _game.Resolve<IRenderService>().FindAsync("type:fir", ObjectType::Hurdle);
            _game.WaitUntil([&] { return tree.IsCompleted(); });
            ASSERT_TRUE(tree.Result());
            _game.WalkTo(tree.Result()->Parent()->Position(), {.Within = 1, .Until = [&] { return IsComplete(); }});
            _game.Wait(2);
        }
    }

    void Travel(const std::string& sign, LocalityType to) {
        _game.WalkTo(sign, {.Within = 1.5f, .Until = [&] { return _game.CanTap("Signs/Go"); }});
        _game.WaitUntil([&] { return _game.CanTap("Signs/Go"); }, 5);
        _game.Tap("Signs/Go");
        _game.Wait(1);
        _game.WaitUntilLoaded();
        _game.WaitUntil([&] { return _game.State()->Locality == to; }, 20);
        _game.Wait(1);
    }

    Game _game;
    std::optional<OfferDecliner> _decliner;
};

TEST_F(VaradaChapter, TheRoadToVaradaTheRatsAndTheRobbedTrain) {
    _game.RestartAtQuest("clear-railway", EarlierChapters);
    DeclineOffers();
    AwaitQuest("clear-railway");
    Shot("varada-01-clear-railway");
    ChopFirsUntilComplete();

    AwaitQuest("talk-smith-gold");
    Talk("smith");

    // The smith's word opens the road, and the card points at its sign.
    AwaitQuest("travel-varada");
    Shot("varada-02-the-road");
    Travel("sign-to-varada", LocalityType::Varada);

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
    _game.WaitUntil([&] { return IsPlayingCutscene(); }, 20);
    AwaitQuest("talk-sheriff-1", 60);
    EXPECT_TRUE(Contains(_game.Resolve<IUserService>().Latest()->Properties<Properties>()->PlayedCutscenes,
                         "train-robbery"));
    Talk("varada-sheriff");
    AwaitQuest("slay-wolves-trail");
    Shot("varada-04-the-trail");
}

}  // namespace
}  // namespace Borea
