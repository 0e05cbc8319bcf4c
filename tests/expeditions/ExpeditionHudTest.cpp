/*
 * Feeds the expedition HUD from a world store made for the test and checks what the objective
 * rows, the result screen and the leave button make of it. The fixture copies the running state
 * into a temporary world, binds the HUD to it and collects the signals that end the level: true
 * when it is completed, false when it is left. Changes are dispatched to that store, and the frame
 * stepped afterwards lets the screen catch up. The amounts asked for come from the tuned level, 4
 * pines and 10 wood.
 */
#include <gmock/gmock.h>

#include "character/CharacterBehaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "expeditions/objectives/ObjectiveView.h"
#include "expeditions/objectives/ObjectivesBehaviour.h"
#include "expeditions/results/ExpeditionCompleteOverlay.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "support/Tuning.h"
#include "world/IExpeditionsService.h"
#include "world/IWorldService.h"

namespace Borea {
namespace {

using testing::ElementsAre;

/// The expedition HUD of the running core scene, bound to an expedition world of its own.
class ExpeditionHud : public testing::Test {
protected:
    ExpeditionHud() {
        World::Builder world{*game.State()};
        world.Type = WorldType::Temporary;
        // Three of the four pines are down from the start, so that the first drawing, 0/4, can be
        // told from a later update, 3/4.
        world.Expedition = Share(
            Expedition{.Locality = LocalityType::ForestSteams, .Level = 1, .Destroys = {Destroyable::Of("pine", 3)}});
        store = game.Resolve<IWorldService>().InflateAsync(world.Build()).Result();
        // The HUD is searched for among inactive objects too, and switched on before it is bound
        // to the store.
        hud = Scenes::FindComponents<CoreExpeditionUiBehaviour>(Inactive::Include).at(0);
        hud->Owner().SetActive(true);
        hud->Initialize(store, Scenes::FindComponents<CharacterBehaviour>().at(0));
        subscription = hud->CompleteListener().Subscribe([this](bool complete) { ends.push_back(complete); });
        game.Step();
    }

    std::string RowText(int row) const {
        return game.TextOf(Format("ExpeditionHud/Safe/Objectives/Row{0}/Base/Amount", row));
    }
    // Rows count from 1, and at(0) throws if the row does not exist.
    Color RowColor(int row) const {
        return Game::FindAll(Format("ExpeditionHud/Safe/Objectives/Row{0}/Base/Amount", row))
            .at(0)
            ->GetComponent<Text>()
            ->Color();
    }

    void Gather(int wood) {
        store->Dispatch(InventoryUpdated{InventoryType::Character,
                                         UpdateType::Add,
                                         ResourceSourceType::Hurdle,
                                         {Collectable::Of(CollectableType::Wood, wood)}});
        game.Step();
    }

    Game game{Tuned(R"({"expeditions": {"levels": [
        {"version": "woods-1", "locality": "forest_steams", "level": 1, "destroyObjectives": "pine:4",
         "collectObjectives": "wood:10"}]}})")};
    WorldStore store;
    Ref<CoreExpeditionUiBehaviour> hud;
    std::vector<bool> ends;
    Subscription subscription;
};

TEST_F(ExpeditionHud, RowsShowTheObjectivesAndTurnGreenWhenMet) {
    // The first record lays the rows out with nothing done, whatever it already carries.
    EXPECT_EQ(RowText(1), "0/4");
    EXPECT_EQ(RowText(2), "0/10");
    EXPECT_FALSE(game.IsVisible("ExpeditionHud/Safe/Objectives/Row3"));
    EXPECT_EQ(RowColor(1), ObjectiveView::DefaultColor);

    // The next change brings every row up to date.
    Gather(4);
    // Gather added only wood; the 3 pines come from the constructor and show up with this first
    // change.
    EXPECT_EQ(RowText(1), "3/4");
    EXPECT_EQ(RowText(2), "4/10");
    EXPECT_TRUE(ends.empty());

    // Completion fills the rows to what they ask for, 4/4 and 10/10, although 3 pines and 4 wood
    // were counted.
    store->Dispatch(
        ExpeditionCompleted{game.Resolve<IParamsService>().Current<ParamsWrapper>()->Expeditions->Levels[0]});
    game.Step();
    EXPECT_THAT(ends, ElementsAre(true));
    EXPECT_EQ(RowText(1), "4/4");
    EXPECT_EQ(RowColor(1), ObjectiveView::CompleteColor);
    EXPECT_FALSE(game.CanTap("ExpeditionHud/Safe/Objectives/Row1/Base"));

    // Once met, the list follows the world no more.
    Gather(20);
    EXPECT_EQ(RowText(2), "10/10");
    // Still a single signal: wood arriving later must not complete the level a second time.
    EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(ExpeditionHud, CompletingByForceClearsTheLevelBeforeItsObjectivesAreMet) {
    std::vector<std::string> cleared;
    // Notes the level and how many ends had been signalled by then: "1 0" proves that the clearing
    // comes before the completion.
    const Subscription clears = hud->ClearObjectivesListener().Subscribe(
        [&](const Shared<ExpeditionLevel>& level) { cleared.push_back(Format("{0} {1}", level->Level, ends.size())); });
    Scenes::FindComponents<ObjectivesBehaviour>().at(0)->Complete();
    game.Step();
    EXPECT_THAT(cleared, ElementsAre("1 0"));
    EXPECT_THAT(ends, ElementsAre(true));
    // The callback refers to local variables, so the subscription is disposed before they go out
    // of scope.
    clears.Dispose();
}

TEST_F(ExpeditionHud, TheBonusShowsOnTheResultsAndGoesIntoTheWorldOnLeaving) {
    Gather(7);
    auto opening = game.Resolve<IUiService>().OpenOverlayAsync<ExpeditionCompleteOverlay>({store, false});
    // The result is taken only once the screen has opened, and the game keeps running during the
    // wait.
    game.WaitUntil([&] { return opening.IsCompleted(); });
    const auto screen = opening.Result();
    int quits = 0;
    const Subscription quit = screen->QuitListener().Subscribe([&] { ++quits; });
    game.Wait(1);
    const std::string cell = "ExpeditionCompleteOverlay/Panel/Content/Resources/Row/Cells";
    EXPECT_THAT(game.Texts(cell), ElementsAre("7"));
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button/Label"),
              game.Resolve<ILocalizationService>().GetString("expeditions.complete.leave"));

    // A bonus bought meanwhile shows at once: 7 and a half become 10, the even neighbour.
    game.Resolve<IExpeditionsService>().AppendBonusAsync(0.5f, TimeSpan::FromDays(1)).Forget();
    game.Wait(1.5);
    EXPECT_THAT(game.Texts(cell), ElementsAre("10"));
    EXPECT_TRUE(game.IsVisible("ExpeditionCompleteOverlay/Panel/Bonus/Active/Timer"));

    game.Tap("ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button");
    game.Wait(0.5);
    EXPECT_EQ(quits, 1);
    // One entry of 10: the 3 wood of the bonus joined the 7 gathered instead of forming an entry
    // of their own.
    EXPECT_EQ(store->State()->Character->Collectables.Count(), 1);
    EXPECT_EQ(store->State()->Character->Collectables[0]->Amount, 10);
    quit.Dispose();
}

TEST_F(ExpeditionHud, TheLeaveButtonComesOnlyAfterTheCompletionScreen) {
    EXPECT_FALSE(game.IsVisible("ExpeditionHud/Safe/Banner/Ways/Leave"));
    // The button stays hidden until it is asked for, and tapping it signals an end that is not a
    // completion.
    hud->ShowLeaveButton();
    game.Wait(0.5);
    game.Tap("ExpeditionHud/Safe/Banner/Ways/Leave");
    EXPECT_THAT(ends, ElementsAre(false));
}

}  // namespace
}  // namespace Borea
