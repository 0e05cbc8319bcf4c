/*
 * Checks at which counts the no-ads offer is due, and that premium is on after a start with a
 * stored purchase that ends the ads. The first part calls a plain function and needs no game; the
 * second restarts the game with a replaced list of purchases.
 */
#include "commerce/CommerceFixture.h"
#include "framework/velora/IVeloraService.h"
#include "scene/core/NoAdsOffer.h"

namespace Borea {
namespace {

struct Due {
    int After;
    int Frequency;
    std::vector<int> Counts;
};

class NoAds : public CommerceFixture {
protected:
    NoAds() {
        Sell("quiet", "non_consumable stock_limit=1", "noAds", {"ads"});
        Sell("gems", "consumable", "hard=100", {"shop", "hard"});
    }
};

}  // namespace

TEST(NoAdsOffer, ComesAtItsCountsAndOnlyOnceForAFrequencyOfZero) {
    // A frequency of 0 gives the starting count alone, -1 gives each count from there on, and 2
    // gives every second one: 3, 5, 7. A start at 13 lies past the last counter tried, 12, so
    // nothing is due.
    const std::vector<Due> cases{
        {3, 0, {3}}, {3, -1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}, {3, 2, {3, 5, 7, 9, 11}}, {0, 0, {0}}, {13, 5, {}}};
    for (const Due& due : cases) {
        std::vector<int> shown;
        for (int counter = 0; counter <= 12; ++counter) {
            if (IsNoAdsOfferDue(counter, due.After, due.Frequency)) shown.push_back(counter);
        }
        EXPECT_EQ(shown, due.Counts) << "after " << due.After << ", every " << due.Frequency;
    }
}

TEST_F(NoAds, AStoredPurchaseOfTheirEndSwitchesThemOffAgainAtTheStart) {
    Start();
    EXPECT_FALSE(The<IVeloraService>().PremiumEnabled());
    const auto bought = [](std::string id) {
        // The id is captured by value, since the returned lambda outlives the call that made it.
        return [id](Properties::Builder& user) {
            user.Purchases = List<Purchase>{Share(Purchase{.ProductId = id, .PurchasedAt = DateTime::Now()})};
        };
    };
    Play().RestartWith({}, bought("gems"));
    Play().Wait(1);
    EXPECT_FALSE(The<IVeloraService>().PremiumEnabled());
    // This id is not on sale at all; such a purchase must leave premium off.
    Play().RestartWith({}, bought("gone"));
    Play().Wait(1);
    EXPECT_FALSE(The<IVeloraService>().PremiumEnabled());
    Play().RestartWith({}, bought("quiet"));
    Play().Wait(1);
    EXPECT_TRUE(The<IVeloraService>().PremiumEnabled());
}

}  // namespace Borea
