/*
 * Drives purchases through the running game and checks what the player then holds, what is
 * recorded as bought and what is reported. The catalogue is sold before Start; a test then begins
 * a purchase with Buy, answers the payment sheet with Answer and lets the returned task end with
 * Finish. Many tests relaunch the game afterwards and look at the balances again, because a grant
 * counts only if it survives and is not repeated. Counters takes the place of the HUD to hold a
 * reward in mid flight, while StoreAccount, PurchasingScript and prefs.json are changed directly
 * to bring about failures at a chosen moment.
 */
#include "commerce/CommerceFixture.h"
#include "commerce/shop/ShopContexts.h"
#include "commerce/store/StoreExtensions.h"
#include "framework/settings/ISettingsService.h"
#include "framework/velora/IVeloraService.h"
#include "model/logger/ILoggerService.h"
#include "model/store/ProductExtensions.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "world/IExpeditionsService.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The stored exception is rethrown to get at its type. A task without a failure gives nullopt,
// which equals no code, so comparing with a reason also fails when the purchase went through. An
// exception of another type is not caught here and ends the test.
std::optional<PurchaseFailureCode> ReasonOf(const Task<>& task) {
    try {
        if (task.Failure()) std::rethrow_exception(task.Failure());
        return std::nullopt;
    } catch (const PurchaseException& failure) {
        return failure.Reason;
    }
}

/// A HUD whose flights end when and as the test says.
struct Counters final : Component, ICollectablesViewOverlay, ICollectablesView {
    // One object is both the overlay and its view; the cast is needed because this const method
    // must hand out a mutable view.
    ICollectablesView& CollectablesView() const override { return const_cast<Counters&>(*this); }
    void UpdateAmount(const CompositeCollectable& amounts) override { Shown = amounts; }
    // Counts the amount at once but returns the task of the one shared Flight, so every reward
    // stays in the air until the test ends it.
    Task<> AppendAsync(CollectableType type, int amount, WorldStore) override {
        Flown = Flown.Increase(type, amount);
        return Flight.Task();
    }

    // Replaced at each update, while Flown adds up.
    CompositeCollectable Shown;
    CompositeCollectable Flown;
    // TrySetResult lands the rewards and TrySetException makes their flight fail; left alone, it
    // keeps the purchase waiting.
    CompletionSource<> Flight;
};

class Purchases : public CommerceFixture {
protected:
    // The second text gives the kind or price and the third the goods. Gems, tickets and peace go
    // through the payment sheet, coins cost 30 Hard, and gift is paid with an advert and has a
    // stock of one.
    Purchases() {
        Sell("gems", "consumable", "hard=100", {"hard"});
        Sell("tickets", "consumable", "ticket=5");
        Sell("peace", "non_consumable", "noAds");
        Sell("coins", "hard_value=30", "soft=500 wood=4");
        Sell("gift", "ads stock_limit=1", "ticket=1");
    }

    // Needs a started game with a world in place. The component belongs to the scene, so the
    // reference must not be used after a relaunch; add new counters then.
    Counters& AddCounters() {
        const Ref<Counters> counters = SceneObject::Create("Counters")->AddComponent<Counters>();
        The<ICollectablesUiService>().Initialize(The<IWorldService>().LatestInflateUnsafe());
        The<ICollectablesUiService>().AddAdditionalCollectablesView(counters);
        return *counters;
    }

    // The cast to a reference throws std::bad_cast if the app was given another implementation.
    LocalPurchasing& Platform() { return dynamic_cast<LocalPurchasing&>(Play().App().Instance<IPurchasing>()); }
    std::vector<std::string> Ids(Task<List<Product>> listing) {
        return Map(Finish(listing).Result(), &Product::ProductId);
    }
};

}  // namespace

TEST_F(Purchases, TheFirstPackOfGemsIsDoubledAndBothSurviveAKill) {
    Start();
    const int before = Held(Hard);
    const Task<> purchase = Buy("gems");
    // The sheet needs a moment to appear before its texts can be read.
    Play().Wait(0.5);
    EXPECT_THAT(Play().Texts("PaymentSheet"), testing::IsSupersetOf({"$2.50", "No money is charged"}));
    EXPECT_THAT(Play().TextFaults(), IsEmpty());
    Answer("Buy");
    Finish(purchase).Forget();
    EXPECT_EQ(Held(Hard), before + 200);
    // Without its first letter the word matches both "Purchase" and "purchase".
    EXPECT_THAT(TakeReports("urchase"),
                ElementsAre(HasSubstr("TrackPurchase"), HasSubstr("qn_Purchase_purchaseComplete")));

    // Only the first pack is doubled: 200 for it and 100 for this one make the 300 found after the
    // relaunch.
    BuyAndPay("gems");
    Relaunch();
    Play().Wait(1);
    EXPECT_EQ(Held(Hard), before + 300);
    EXPECT_THAT(Purchased(), ElementsAre("gems", "gems"));
}

TEST_F(Purchases, ACancelledOrFailedOneGrantsNothing) {
    Start();
    Play().ExpectError("[Store]: Purchase failed.");
    const Task<> cancelled = Buy("tickets");
    Answer("Cancel");
    EXPECT_EQ(ReasonOf(Finish(cancelled)), PurchaseFailureCode::UserCancelled);
    EXPECT_THAT(TakeReports("purchaseFailed"),
                ElementsAre(HasSubstr(R"({"productId":"unknown","reason":"unknown reason"})")));

    // Set before the purchase; the sheet still appears and is answered with Buy, and the refusal
    // comes after that.
    Play().App().Instance<PurchasingScript>().PurchaseFailure = PurchaseFailureCode::PaymentDeclined;
    const Task<> declined = Buy("tickets");
    Answer("Buy");
    EXPECT_EQ(ReasonOf(Finish(declined)), PurchaseFailureCode::PaymentDeclined);

    // Neither this purchase nor the next is passed to Finish, so the failure must already be on
    // the task when the call returns.
    The<ISettingsService>().SetPurchase(PurchaseType::Failure);
    EXPECT_EQ(ReasonOf(Buy("coins")), PurchaseFailureCode::Unknown);
    // A listed product stripped of its platform counterpart cannot be paid for.
    const auto unlisted = ProductExtensions::WithNative(Listed("tickets"), nullptr);
    EXPECT_EQ(ReasonOf(The<IStoreService>().PurchaseAsync(unlisted)), PurchaseFailureCode::ProductUnavailable);

    // Shows that no failed attempt left anything behind to be granted at the next launch.
    Relaunch();
    Play().Wait(1);
    EXPECT_EQ(Held(Ticket), 0);
    EXPECT_THAT(Purchased(), IsEmpty());
}

TEST_F(Purchases, ASecondTapIsRefusedAndAnotherDeliveryIsNotTheBuyers) {
    Start();
    const int gems = Held(Hard);
    const Task<> first = Buy("tickets");
    int failures = 0;
    const Subscription counting =
        The<IStoreService>().ExceptionListener().Subscribe([&](const PurchaseException&) { ++failures; });
    // The first sheet is still unanswered. The refusal covers any product, even coins, which need
    // no sheet.
    EXPECT_EQ(ReasonOf(Buy("tickets")), PurchaseFailureCode::ExistingPurchasePending);
    EXPECT_EQ(ReasonOf(Buy("coins")), PurchaseFailureCode::ExistingPurchasePending);
    EXPECT_EQ(failures, 0) << "a second tap is told to the store's listeners as a failed purchase";
    const Task<> second = Buy("tickets");
    ShopExtensions::LogPurchaseFailure(The<ILoggerService>(), second.Failure());  // an error here fails the test

    // Gems arrive without a Buy while tickets are awaited. They are granted, doubled as a first
    // pack, but must not complete the waiting task.
    Platform().Redeem("gems");
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(Held(Hard), gems + 200);
    EXPECT_EQ(Held(Ticket), 0);

    Answer("Buy");
    Finish(first).Forget();
    EXPECT_EQ(Held(Ticket), 5);
    EXPECT_THAT(Purchased(), ElementsAre("gems", "tickets"));
}

TEST_F(Purchases, WhatWasPaidForIsGrantedOnceWhereverTheGameIsKilled) {
    Start();
    // Launches twice for each case: the first launch may deliver what is owed, and the second
    // proves that it is not delivered again. With 5 tickets a purchase, the three cases expect 5,
    // 10 and 15.
    const auto expectAfterRelaunches = [&](int purchases) {
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            Play().Wait(1);
            EXPECT_EQ(Held(Ticket), 5 * purchases);
            EXPECT_EQ(std::ssize(Purchased()), purchases);
        }
    };

    // Before the store has told the game.
    Buy("tickets").Forget();
    Answer("Buy");
    expectAfterRelaunches(1);

    // Confirmed, with the goods still flying to the HUD and so not saved.
    const Counters& counters = AddCounters();
    Buy("tickets").Forget();
    Answer("Buy");
    // Flown fills when the reward sets off. Flight is never completed, so the kill comes before
    // the goods land.
    Play().WaitUntil([&] { return !counters.Flown.empty(); });
    expectAfterRelaunches(2);

    // Saved, but the confirmation never reached the store.
    const Task<> purchase = Buy("tickets");
    Answer("Buy");
    // Copies the store's account while the payment is still pending. Saving this copy after the
    // purchase has finished brings back a payment that the game has already granted, so the total
    // must be 15 and not 20.
    const StoreAccount unconfirmed = StoreAccount::Load();
    ASSERT_EQ(unconfirmed.Pending.size(), 1u);
    Finish(purchase).Forget();
    unconfirmed.Save();
    expectAfterRelaunches(3);
    EXPECT_THAT(StoreAccount::Load().Pending, IsEmpty());
}

TEST_F(Purchases, OneThatCannotBeSavedIsNotConfirmed) {
    Start();
    const Task<> purchase = Buy("tickets");
    Answer("Buy");
    // A folder in the file's place makes every flush fail.
    const auto file = Play().DataFolder() / "prefs.json", aside = Play().DataFolder() / "aside.json";
    std::filesystem::rename(file, aside);
    // The child keeps the folder from being empty, so a plain remove cannot clear it out of the
    // way.
    std::filesystem::create_directories(file / "blocked");
    Play().ExpectError("IoError");
    Play().ExpectError("[Store]: error, while purchasing product tickets");
    EXPECT_TRUE(Finish(purchase).Failure());
    // The payment stays pending, which is what lets the relaunch below deliver the 5 tickets.
    EXPECT_EQ(StoreAccount::Load().Pending.size(), 1u);

    // The folder must go first, as a file cannot be renamed onto a directory.
    std::filesystem::remove_all(file);
    std::filesystem::rename(aside, file);
    Relaunch();
    Play().Wait(1);
    EXPECT_EQ(Held(Ticket), 5);
}

TEST_F(Purchases, AStoreThatFailedToStartTriesAgainAtTheNextCall) {
    Script.ServicesFail = true;
    Start({"the online services cannot be reached"});
    EXPECT_TRUE(Finish(The<IStoreService>().PurchasedAsync()).Failure());

    Play().ExpectError("AppNotKnown");
    // Assigning a whole new script also clears the earlier failure, so only the platform's refusal
    // is left.
    Play().App().Instance<PurchasingScript>() = {.InitializeFailure = InitializeFailureCode::AppNotKnown};
    EXPECT_THROW(Finish(The<IStoreService>().PurchasedAsync()).Result(), InitializeException);
    EXPECT_FALSE(The<IStoreService>().Available());

    Play().App().Instance<PurchasingScript>() = {};
    // This listing is the call that starts the store, so it has to come before the check of the
    // listener.
    EXPECT_EQ(Listed("gems")->Native->LocalizedPriceText, "$2.50");
    EXPECT_TRUE(The<IStoreService>().AvailableListener().FirstAsync().IsCompleted());
}

TEST_F(Purchases, NoAdsOutlivesABrokenHudAndCanBeRestoredButNotBoughtTwice) {
    Sell("bundle", "non_consumable", "noAds ticket=2");
    Start();
    Play().ExpectError("the counter is gone");
    // The flight fails before anything is bought, so the tickets' animation breaks as soon as it
    // is awaited.
    AddCounters().Flight.TrySetException(std::make_exception_ptr(Error("the counter is gone")));
    BuyAndPay("bundle");
    EXPECT_TRUE(The<IVeloraService>().PremiumEnabled());
    Relaunch();
    EXPECT_EQ(Held(Ticket), 2);

    Play().ExpectError("[Store]: Purchase failed.");
    EXPECT_EQ(ReasonOf(Finish(Buy("bundle"))), PurchaseFailureCode::DuplicateTransaction);

    // Empties the player's own list so that the restore has to rebuild it from the store's record.
    // Tickets stay at 2 and not 4: a restore returns ownership, not the goods.
    ChangeUser([](Properties& user) { user.Purchases = {}; });
    Finish(The<IStoreService>().RestoreAsync()).Forget();
    EXPECT_THAT(Purchased(), ElementsAre("bundle"));
    EXPECT_EQ(Held(Ticket), 2);

    Play().App().Instance<PurchasingScript>().RestoreFailure = "no account";
    EXPECT_EQ(MessageOf(Finish(The<IStoreService>().RestoreAsync()).Failure()), "no account");
}

TEST_F(Purchases, ADamagedRecordOfTheStoreIsKeptAsideAndARestoreBringsBackWhatItOwned) {
    Start();
    BuyAndPay("peace");
    // The game must be down before its file is edited.
    Play().Kill();
    const std::filesystem::path file = Play().DataFolder() / "prefs.json";
    Json preferences = ParseJson(Files::Read(file));
    const std::string record = preferences["purchasing.account"].get<std::string>();
    // Only the text inside the entry is cut short; prefs.json itself still parses.
    const std::string damaged = record.substr(0, record.size() - 1);
    preferences["purchasing.account"] = damaged;
    Files::Write(file, preferences.dump());

    Play().Start();
    ChangeUser([](Properties& user) { user.Purchases = {}; });
    // A new purchase makes the store write a record again, which must not cost the damaged one.
    BuyAndPay("gems");
    Play().Restart();
    Json after = ParseJson(Files::Read(file));
    EXPECT_EQ(after["purchasing.account.unreadable-1"], damaged);
    EXPECT_THAT(Play().Warnings(), testing::Contains(HasSubstr("The store's record is unreadable")));

    Finish(The<IStoreService>().RestoreAsync()).Forget();
    EXPECT_THAT(Purchased(), testing::Contains("peace"));
    EXPECT_TRUE(The<IVeloraService>().PremiumEnabled());
    Play().Restart();
    after = ParseJson(Files::Read(file));
    EXPECT_EQ(after["purchasing.account.unreadable-1"], damaged);
    EXPECT_THAT(after["purchasing.account"].get<std::string>(), HasSubstr("peace"));
}

TEST_F(Purchases, AnAdvertThatIsSkippedBuysNothingAndUsesNoStock) {
    Start();
    const Task<> skipped = Buy("gift");
    Play().Wait(1);
    Play().CloseAdvert();
    EXPECT_TRUE(Finish(skipped).Failure());
    EXPECT_EQ(Held(Ticket), 0);
    EXPECT_THAT(Purchased(), IsEmpty());

    // With a stock of one, this succeeds only if the skipped attempt used none.
    Finish(Buy("gift")).Forget();
    EXPECT_EQ(Held(Ticket), 1);
    EXPECT_THAT(TakeReports("AdDisplayed"), testing::Each(HasSubstr("ad_rewarded_default")));
    EXPECT_THAT(Ids(The<IStoreService>().ListAsync(Shared<IFilter>{})), testing::Not(testing::Contains("gift")));
}

TEST_F(Purchases, OnAnExpeditionCurrenciesChangeAtHomeTooAndGoodsDoNot) {
    Start();
    BuyAndPay("gems");
    // Diff counts from this snapshot to the later state, so a gain is positive and a price
    // negative.
    const CompositeCollectable home = CombinedInventory(*Play().State());
    World::Builder away{*Play().State()};
    away.Id = "away";
    away.Type = WorldType::Temporary;
    The<IWorldService>().InflateAsync(away.Build()).Forget();
    Counters& counters = AddCounters();

    Buy("coins").Forget();
    // Read while the reward is still flying: home already has the currencies, but not the 4 wood.
    const auto saved = CombinedInventory(*The<IWorldService>().GetStoreAsync({}).Result()->State());
    EXPECT_EQ(home.Diff(saved, Soft), 500);
    EXPECT_EQ(home.Diff(saved, Hard), -30);
    EXPECT_EQ(home.Diff(saved, Wood), 0);
    counters.Flight.TrySetResult();
    Play().Wait(2);
    EXPECT_EQ(home.Diff(counters.Shown, Hard), -30);
    EXPECT_EQ(home.Diff(counters.Shown, Wood), 4);
    EXPECT_EQ(counters.Flown.Safe(Soft), 500);
}

TEST_F(Purchases, OffersStartTheirBoosterBonusAndDays) {
    Sell("all", "free", "pickaxe=2", {"triple", "expedition"}, "offerType:ThreeDays1 bonus:0.5 days:3");
    Start();
    The<IBoosterService>().SetEnabled(BoosterType::Powerful);
    Finish(Buy("all")).Forget();
    // Two pickaxes give two days, 172800 seconds, with one second allowed for time passing.
    EXPECT_NEAR(The<IBoosterService>().SecondsLeft(BoosterType::Powerful), 2 * 86400, 1);
    EXPECT_EQ(The<IExpeditionsService>().BonusValue(), 0.5f);
    EXPECT_EQ(The<IExpeditionsService>().BonusTimeLeft(), TimeSpan::FromDays(3));
    EXPECT_EQ(User()->OffersIndex->TripleOfferEndAt, DateTime::Now());
    EXPECT_EQ(User()->OffersIndex->ThreeDaysOffer->LastRewardIndex, -1);
}

TEST_F(Purchases, TimedProductsFollowThePlayersOwnClock) {
    Sell("welcome", "free duration_hours=2", "", {"shop"});
    Sell("daily", "free rollback_hours=5 delete_after_days=1", "", {"shop"});
    Start();
    Play().Clock().SetUtcOffset(TimeSpan::FromHours(3));
    const auto shop = [&] { return Ids(StoreExtensions::ListAsync(The<IStoreService>(), {TagType::Shop})); };
    EXPECT_THAT(shop(), ElementsAre("welcome", "daily"));

    Finish(Buy("daily")).Forget();
    Finish(Buy("welcome")).Forget();
    // After two hours welcome has run out, and daily is still within its five hours of rollback,
    // so only the listing with rollback shows it.
    Play().LeaveFor(TimeSpan::FromHours(2));
    EXPECT_THAT(shop(), IsEmpty());
    EXPECT_THAT(Ids(StoreExtensions::ListWithRollbackAsync(The<IStoreService>(), {TagType::Shop})),
                ElementsAre("daily"));

    // 2 and 22 hours make the one day after which daily's purchase is deleted.
    Play().LeaveFor(TimeSpan::FromHours(22));
    Relaunch();
    EXPECT_THAT(Purchased(), ElementsAre("welcome"));
}

}  // namespace Borea
