/*
 * Plays forest levels in the running game through its own screens and follows an expedition bonus
 * from the purchase to its expiry. The fixture fixes the starting stock and the costs and
 * objectives of the levels, so each expected amount is a sum of stock, cost, gathered goods and
 * bonus. PlayToTheResult leads from the level screen to the result screen and LeaveForHome leads
 * back; they are called in turn, since each starts where the other ends. Stock and bonus carry
 * over from one level to the next within a test.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "expeditions/ForestRoad.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "support/OfferDecliner.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "world/IExpeditionsService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;

constexpr LocalityType Forest = LocalityType::ForestSteams;
constexpr const char* Leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
constexpr const char* Gathered = "ExpeditionCompleteOverlay/Resources/Cells/Amount";

/// A town with its sled and dog, the steaming forest open, and the game's own catalogue with its two bonus offers.
class BonusPurchase : public testing::Test {
protected:
    // These 10 wood and 5 stone are where the sums in the tests begin. The offers are declined
    // last, once the game has been restarted and the forest opened.
    BonusPurchase() {
        game.RestartWith([](World::Builder& world) {
            ReadySledAndDog(world);
            Character::Builder character{*world.Character};
            character.Collectables = {Collectable::Of(Wood, 10), Collectable::Of(Stone, 5)};
            world.Character = character.Build();
        });
        OpenForestAtItsFirstLevel(game);
        DeclineOffers();
    }

    /// Closing the result screen may play an advert, and the offer to be rid of them follows; a start may offer too.
    void DeclineOffers() {
        // The decliner is given the service resolved at this moment, so this is called again after
        // the game restarts.
        decliner.reset();
        decliner.emplace(game.Resolve<IUiService>());
    }

    // Reads the latest user record, not the screen; null as long as no bonus has been granted.
    Shared<ExpeditionBonusIndex> Bonus() const {
        return game.Resolve<IUserService>().Latest()->Properties<Properties>()->ExpeditionBonus;
    }

    /// Plays the level from the level screen, meets its wood objective and gathers that much stone besides,
    /// and waits for the result screen to offer the way home.
    void PlayToTheResult(int level, int stone) {
        // After LeaveForHome the level screen is already showing and is not opened a second time.
        if (!game.IsVisible("ExpeditionOverlay")) {
            game.Resolve<IUiService>()
                .OpenOverlayAsync<ExpeditionOverlay>(
                    {Forest, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
                .Forget();
            game.Wait(0.5);
        }
        game.Tap("ExpeditionOverlay/Level" + std::to_string(level) + "/Play");
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 20);
        game.Wait(1);
        // Dispatched straight to the store instead of gathered by walking. Three wood meet the
        // objective, which ends the level; the stone comes in the same action, so that it is
        // counted too.
        game.Store().Dispatch(InventoryUpdated{InventoryType::Character,
                                               UpdateType::Add,
                                               ResourceSourceType::Hurdle,
                                               {Collectable::Of(Wood, 3), Collectable::Of(Stone, stone)}});
        game.WaitUntil([&] { return game.CanTap(Leave); }, 10);
    }

    void LeaveForHome() {
        game.Tap(Leave);
        // Both are awaited because the next level is started from this screen.
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Default) && game.IsVisible("ExpeditionOverlay"); }, 20);
    }

    /// The amounts of the gathered resources, as the result screen shows them.
    std::vector<std::string> Shown() const { return game.Texts("ExpeditionCompleteOverlay/Resources/Cells"); }

    static Base::Color GatheredColor() { return Game::FindFirst(Gathered)->GetComponent<Text>()->Color(); }

    void Shoot(const char* name) {
        // Without a shot folder the pause is skipped as well, so no check may depend on it.
        if (ShotFolder()) {
            game.Wait(0.6);
            KeepShot(game, name);
        }
    }

    // Level 1 alone states a cost here, 4 wood and 2 stone, which is why only the first sums
    // subtract something. Declared before the decliner, the game is destroyed after it.
    Game game{Tuned(R"({
        "expeditions": {
          "values": [{"locality": "forest_steams", "fromMap": true}],
          "levels": [
            {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 1, "cost": "wood:4,stone:2", "collectObjectives": "wood:3"},
            {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 2, "collectObjectives": "wood:3"},
            {"version": "forest-steams-1:0:0", "locality": "forest_steams", "level": 3, "collectObjectives": "wood:3"}]}})")};
    std::optional<OfferDecliner> decliner;
};

TEST_F(BonusPurchase, BoughtItRaisesWhatGoesHomeAndLastsItsDaysAcrossARestart) {
    PlayToTheResult(1, 6);
    ASSERT_TRUE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Offers"));
    EXPECT_FALSE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Active"));
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Offer1/Bonus/Amount"), "+50%");
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Offer1/Days"), "3\u00A0days");
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Offer2/Bonus/Amount"), "+100%");
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Offer2/Days"), "7\u00A0days");
    EXPECT_FALSE(game.TextOf("ExpeditionCompleteOverlay/Offer1/Buy").empty()) << "the price";
    EXPECT_THAT(Shown(), ElementsAre("3", "6"));
    // The colour without a bonus, compared again after the purchase and after the expiry.
    const Base::Color plain = GatheredColor();
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
    Shoot("bonus-offers.png");

    game.Tap("ExpeditionCompleteOverlay/Offer1/Buy");
    game.Wait(0.5);
    game.Tap("PaymentSheet/Buy");
    game.WaitUntil([&] { return game.IsVisible("ExpeditionCompleteOverlay/Bonus/Active"); }, 10);
    EXPECT_FALSE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Offers"));
    EXPECT_EQ(game.TextOf("ExpeditionCompleteOverlay/Active/Amount"), "+50%");
    EXPECT_THAT(Shown(), ElementsAre("4", "9")) << "half as much again, halves to the even number";
    EXPECT_NE(GatheredColor(), plain) << "the raised amount is coloured";
    ASSERT_TRUE(Bonus());
    EXPECT_FLOAT_EQ(Bonus()->Bonus, 0.5f);
    const DateTime now = game.Resolve<IVirtualTimeService>().Current();
    // Three days are 72 hours; the tolerance of six minutes covers the time since the purchase.
    EXPECT_NEAR((Bonus()->EndsAt - now).TotalHours(), 72, 0.1);

    // The countdown runs while the screen is open.
    const std::string left = game.TextOf("ExpeditionCompleteOverlay/Active/Timer/Label");
    EXPECT_FALSE(left.empty());
    // Two hours less are bound to change the label, while about 70 of the 72 hours remain.
    game.LeaveFor(TimeSpan::FromHours(2));
    game.Wait(1.5);
    EXPECT_NE(game.TextOf("ExpeditionCompleteOverlay/Active/Timer/Label"), left);
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
    Shoot("bonus-active.png");

    LeaveForHome();
    // Stock, cost, gathered, bonus: wood ends at 10, because 4.5 was rounded to 4, and stone at
    // 12.
    EXPECT_EQ(game.Held(Wood), 10 - 4 + 3 + 1);
    EXPECT_EQ(game.Held(Stone), 5 - 2 + 6 + 3);

    game.Restart();
    DeclineOffers();
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Default); }, 20);
    // The restart must neither lose the stock nor pay the bonus out again.
    EXPECT_EQ(game.Held(Wood), 10);
    EXPECT_EQ(game.Held(Stone), 12);
    ASSERT_TRUE(Bonus());
    EXPECT_FLOAT_EQ(Bonus()->Bonus, 0.5f);
    EXPECT_TRUE(game.Resolve<IExpeditionsService>().BonusActive());

    // The next level's result screen applies it without an offer.
    PlayToTheResult(2, 4);
    EXPECT_TRUE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Active"));
    EXPECT_FALSE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Offers"));
    EXPECT_THAT(Shown(), ElementsAre("4", "6"));
    LeaveForHome();
    // No cost this time: wood goes from 10 to 14 and stone from 12 to 18, as 4 stone became 6.
    EXPECT_EQ(game.Held(Wood), 10 + 3 + 1);
    EXPECT_EQ(game.Held(Stone), 12 + 6);

    // Once its days are over, the offers are back and nothing is added.
    game.LeaveFor(TimeSpan::FromDays(3));
    // The two hours above and these three days exceed the 72 hours bought, so 3 and 4 stay as
    // gathered.
    PlayToTheResult(3, 4);
    EXPECT_TRUE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Offers"));
    EXPECT_FALSE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Active"));
    EXPECT_THAT(Shown(), ElementsAre("3", "4"));
    EXPECT_EQ(GatheredColor(), plain);
    LeaveForHome();
    EXPECT_EQ(game.Held(Wood), 14 + 3);
    EXPECT_EQ(game.Held(Stone), 18 + 4);
}

TEST_F(BonusPurchase, CancellingThePaymentGrantsNothing) {
    PlayToTheResult(1, 6);
    game.Tap("ExpeditionCompleteOverlay/Offer2/Buy");
    game.Wait(0.5);
    game.Tap("PaymentSheet/Cancel");
    // The wait gives a late grant time to show before its absence is checked.
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Offers"));
    EXPECT_FALSE(game.IsVisible("ExpeditionCompleteOverlay/Bonus/Active"));
    EXPECT_THAT(Shown(), ElementsAre("3", "6"));
    EXPECT_FALSE(Bonus());

    LeaveForHome();
    // Nine of each: nothing was added on the way home either.
    EXPECT_EQ(game.Held(Wood), 10 - 4 + 3);
    EXPECT_EQ(game.Held(Stone), 5 - 2 + 6);
    EXPECT_FALSE(Bonus());
}

}  // namespace
}  // namespace Borea
