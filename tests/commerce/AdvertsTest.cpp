/*
 * Drives the advert services inside a running game and judges them by the publisher's log, the
 * user's stored counters, the banner and the state of the input. Params and Tuning are set before
 * Start, since the configuration is served at launch. After that a test moves the player's active
 * time forward instead of waiting for it. TakeReports consumes what it reads, so each check of the
 * log covers only what happened since the one before.
 */
#include "commerce/CommerceFixture.h"
#include "commerce/ads/OverlaysAdsService.h"
#include "engine/ui/input/EventSystem.h"
#include "framework/ads/IAdsAfterDelayService.h"
#include "framework/ads/IAdsPlayOnClose.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/input/IInputService.h"
#include "framework/overlays/BaseOverlay.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/settings/ISettingsService.h"
#include "framework/velora/IVeloraService.h"
#include "model/common/WorldContext.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An overlay that does nothing: it never announces its closing, and CloseAsync finishes at once.
// Being a Component, it can be added to a scene object.
struct Screen : Component, IOverlayBase {
    Observable<> CloseListener() const override { return Observable<>::Never(); }
    Task<> CloseAsync() override { return {}; }
    OverlayType Type() const override { return OverlayType::Default; }
    void Dispose() override {}
};

// Differs from Screen only in implementing IAdsPlayOnClose, through which it names the placement
// to play after it closes.
struct TradeScreen final : Screen, IAdsPlayOnClose {
    Shared<IAdPlacement> AdsClosePlacement() const override { return Share(InterstitialTradeComplete{}); }
};

// A UI service that opens nothing and lists nothing. Its one working part is Closed, into which a
// test pushes the overlays that are to count as closed.
struct ClosingUi final : IUiService {
    Observable<Ref<IOverlayBase>> OpenListener() const override { return Observable<Ref<IOverlayBase>>::Never(); }
    Observable<Ref<IOverlayBase>> CloseListener() const override { return Closed; }
    std::vector<Ref<IOverlayBase>> Overlays() const override { return {}; }
    Task<> CloseAsync(Ref<IOverlayBase>) override { return {}; }
    Task<Ref<IOverlayBase>> OpenAsync(OverlayClass, OpenType, bool) override { co_return nullptr; }

    Subject<Ref<IOverlayBase>> Closed;
};

class Adverts : public CommerceFixture {
protected:
    IAdsService& Ads() { return The<IAdsService>(); }
    bool IsInputOn() { return The<IInputService>().Default().Enabled(); }

    // Writes the player's total directly, so a threshold of thousands of seconds is reached
    // without playing that long.
    void SetActiveTime(int seconds) {
        ChangeUser([=](Properties& user) { user.ActiveTimeSeconds = seconds; });
    }

    // Takes a pointer to member, so one helper serves all the boolean switches. It copies the
    // current settings first, so two calls in a row leave both switches on.
    void SetSwitch(bool DevelopSettings::* flag) {
        DevelopSettings::Builder settings{*User()->DevelopSettings};
        settings.*flag = true;
        ChangeUser([&](Properties& user) { user.DevelopSettings = settings.Build(); });
    }
};

}  // namespace

TEST_F(Adverts, ARewardedOneClosedEarlyEarnsNothing) {
    Start();
    // Kept as a task and not finished yet, so that the advert can be closed while it is still
    // playing.
    const Task<bool> closed = Ads().RewardedAsync(SkipTimeReward{});
    Play().Wait(1);
    Play().CloseAdvert();
    EXPECT_FALSE(Finish(closed).Result());
    // The start is the only report, so nothing was logged as earned. Taking it here also clears
    // the log for the advert below.
    EXPECT_THAT(TakeReports("qn_Ads"), ElementsAre(HasSubstr("adsStarted")));

    EXPECT_TRUE(Finish(Ads().RewardedAsync(SkipTimeReward{})).Result());
    // The quote and brace at the end of the pattern match only reports in which the placement's
    // name closes the JSON object.
    EXPECT_THAT(TakeReports("ad_rewarded_skip_time\"}"), testing::SizeIs(2));
    // Rewarded adverts leave the interstitial counter alone, whether closed early or watched to
    // the end.
    EXPECT_EQ(User()->InterstitialsCounter, 0);
}

TEST_F(Adverts, AnInterstitialHoldsTheInputAndIsCountedWithoutErasingLaterUpdates) {
    // From the first session on, which the game's own configuration leaves to later ones.
    Params["ads"]["placements"] = ParseJson(R"([{"name": "ad_interstitial_building_complete", "enabled": true}])");
    Start();
    // The time when the advert begins. It moves on to 43 during the advert, yet 40 is what gets
    // recorded below.
    SetActiveTime(40);
    const Task<> advert = Ads().InterstitialAsync(InterstitialBuildingComplete{});
    EXPECT_FALSE(IsInputOn());
    // This update arrives while the advert is on the screen. Counting the advert afterwards must
    // build on the latest user, because writing back a copy taken at the start would lose the 7.
    ChangeUser([](Properties& user) { user.NpcImmediately = 7, user.ActiveTimeSeconds = 43; });
    Finish(advert).Forget();
    EXPECT_TRUE(IsInputOn());

    // Quitting and launching again makes the checks below read what was stored, not what the first
    // run held in memory.
    Play().Quit();
    Relaunch();
    EXPECT_EQ(User()->InterstitialsCounter, 1);
    EXPECT_EQ(User()->LastAfterDelaySeconds, 40);
    EXPECT_EQ(User()->NpcImmediately, 7);
}

TEST_F(Adverts, TheConfigurationSessionAndPremiumDecideWhatIsAvailable) {
    Params["ads"]["placements"] = ParseJson(R"([
        {"name": "ad_rewarded_add_soft", "enabled": false},
        {"name": "ad_rewarded_skip_time", "enabled": true, "startsAfterSession": 2}])");
    Start();
    // The result is read without stepping the game, since a disabled placement is answered at once
    // with false.
    EXPECT_FALSE(Ads().RewardedAsync(AddSoftReward{}).Result());
    // The first session is too early for a placement with startsAfterSession 2. The relaunch below
    // begins the second session, and the same placement becomes available.
    EXPECT_FALSE(Ads().Available(SkipTimeReward{}));
    // A placement absent from the configuration counts as available, but leaves a warning in the
    // log.
    EXPECT_TRUE(Ads().Available(DefaultInterstitial{"unlisted"}));
    EXPECT_THAT(Play().Warnings().back(), HasSubstr("Can't find settings for placement unlisted."));

    Relaunch();
    // Premium takes away the interstitial that was available before and leaves the rewarded
    // advert, which the player chooses to watch.
    The<IVeloraService>().EnablePremium();
    EXPECT_TRUE(Ads().Available(SkipTimeReward{}));
    EXPECT_FALSE(Ads().Available(DefaultInterstitial{"unlisted"}));
}

TEST_F(Adverts, TheDevelopersSwitchesForceTheOutcomeWithoutAnAdvert) {
    Start();
    The<ISettingsService>().SetAds(AdsType::Success);
    EXPECT_TRUE(Ads().RewardedAsync(AddSoftReward{}).Result());
    The<ISettingsService>().SetAds(AdsType::Failure);
    // A forced failure ends the task with an error that carries this message.
    EXPECT_EQ(MessageOf(Ads().InterstitialAsync(InterstitialAfterDelay{}).Failure()), "forced failure");

    // AdsType::Failure is still in force, so the successes below show that the skip switches take
    // precedence over it.
    SetSwitch(&DevelopSettings::SkipRewardedVideos);
    SetSwitch(&DevelopSettings::SkipInterstitials);
    EXPECT_TRUE(Ads().RewardedAsync(AddSoftReward{}).Result());
    EXPECT_EQ(Ads().InterstitialAsync(InterstitialAfterDelay{}).Status(), TaskStatus::Succeeded);
    // Covers the whole test: neither the forced outcomes nor the skipped adverts started anything
    // that is reported.
    EXPECT_THAT(TakeReports("qn_Ads"), IsEmpty());
    EXPECT_EQ(User()->InterstitialsCounter, 0);
}

TEST_F(Adverts, PlayingPastTheThresholdsBringsTheBannerAndOneInterstitial) {
    // The banner is due at 2000 seconds, the first interstitial at 3000, and the next one 500
    // seconds after the last.
    Tuning("DelayBannerAfterSeconds") = 2000;
    Tuning("DelayInterstitialAfterSeconds") = 3000;
    Tuning("DelayInterstitialDelaySeconds") = 500;
    Start();
    std::string debugText;
    const Subscription debug = The<IAdsAfterDelayService>().DebugTextRefreshListener().Subscribe(
        [&](const std::string& text) { debugText = text; });

    SetActiveTime(1199);
    EXPECT_EQ(debugText, "Time: 1199s");
    EXPECT_FALSE(Play().IsVisible("Banner"));
    SetActiveTime(2000);
    // The countdown is the first threshold less the time played: 3000 - 2000 = 1000.
    EXPECT_EQ(debugText, "Time: 2000s\nInt: 1000s");
    // The banner is shown by the running game, so it needs a frame after the change of time.
    Play().Step();
    EXPECT_TRUE(Play().IsVisible("Banner"));

    SetActiveTime(3000);
    Play().Wait(10);
    EXPECT_EQ(User()->InterstitialsCounter, 1);
    EXPECT_EQ(User()->LastAfterDelaySeconds, 3000);
    EXPECT_THAT(TakeReports("TrackInterstitialOffer"), ElementsAre(HasSubstr(R"(["ad_interstitial_after_delay",""])")));
    SetActiveTime(3499);
    // The countdown now runs from the recorded advert: 3000 + 500 - 3499 = 1.
    EXPECT_EQ(debugText, "Time: 3499s\nInt: 1s");
    EXPECT_TRUE(IsInputOn());
    debug.Dispose();
}

TEST_F(Adverts, WithoutSpacingInterstitialsStillComeOneAtATime) {
    Tuning("DelayInterstitialDelaySeconds") = 0;
    Start();
    // Subscribed before the time is moved, so that the end of the advert can't be missed.
    const Task<Unit> finished = The<IAdsAfterDelayService>().OnInterstitialFinishedListener().FirstAsync();
    SetActiveTime(100000);
    Finish(finished).Forget();
    // The time is far past every threshold, but by the end of the first advert no second one has
    // been offered.
    EXPECT_THAT(TakeReports("TrackInterstitialOffer"), testing::SizeIs(1));
}

// A configuration whose every advert and offer delay is zero, which gave a full-screen advert every 4 seconds, is held
// to what a player can live with, and the log says so: the first comes after three minutes of play, the next three
// minutes after it.
TEST_F(Adverts, DelaysOfZeroAreHeldToThreeMinutesOfPlayBetweenInterstitials) {
    for (const char* name :
         {"DelayBannerAfterSeconds", "DelayInterstitialAfterSeconds", "DelayInterstitialDelaySeconds",
          "NoAdOfferAfterInterstitialCount", "NoAdOfferAfterInterstitialFrequency", "EntryOffersDelayHours",
          "ShopOffersSwapSeconds", "DelayTriggeredAfterSeconds", "TimeOutTriggeredAfterSeconds",
          "TripleOfferRollbackHours", "HurdleRewardDelaySeconds"}) {
        Tuning(name) = 0;
    }
    Start();
    EXPECT_THAT(Play().Warnings(), testing::Contains(HasSubstr("DelayInterstitialDelaySeconds of 0 is raised to 180")));
    int shown = 0;
    // Moves the total to the given second, gives the game six seconds to show what is due, and
    // returns the number of offers so far. TakeReports yields only new lines, so the sum counts no
    // offer twice.
    const auto playedTo = [&](int seconds) {
        SetActiveTime(seconds);
        Play().Wait(6);
        shown += static_cast<int>(TakeReports("TrackInterstitialOffer").size());
        return shown;
    };
    EXPECT_EQ(playedTo(170), 0);
    EXPECT_EQ(playedTo(180), 1);
    // The next interval is measured from the recorded time, so the checks add 150 and 180 to that
    // value: the first is too soon, the second is just enough.
    const int last = User()->LastAfterDelaySeconds;
    EXPECT_EQ(playedTo(last + 150), 1);
    EXPECT_EQ(playedTo(last + 180), 2);
}

TEST_F(Adverts, TheBannerGivesWayToLocksSuchAsThatOfATransition) {
    Tuning("DelayBannerAfterSeconds") = 0;
    Start();
    auto& timing = The<IAdsAfterDelayService>();
    timing.SetBannerLocked(true, "a");
    // Locks are kept by name and not counted: locking twice under "a" is undone by one release.
    timing.SetBannerLocked(true, "a");
    EXPECT_FALSE(Ads().BannerEnabled());
    timing.SetBannerLocked(false, "a");
    EXPECT_TRUE(Ads().BannerEnabled());

    const Task<> transition = The<IScenesService>().OpenAsync<TransitionLoader>(WorldContext::Default());
    // The lock doesn't have to be there from the first frame of the transition. Once it is, the
    // loop checks that it holds in every step until the transition completes.
    Play().WaitUntil([&] { return !Ads().BannerEnabled(); }, 5);
    while (!transition.IsCompleted()) {
        EXPECT_FALSE(Ads().BannerEnabled());
        Play().Step();
    }
    EXPECT_TRUE(Ads().BannerEnabled());

    // This switch turns the banner off although no lock is held any more.
    SetSwitch(&DevelopSettings::UseBannerCheatSettings);
    EXPECT_FALSE(Ads().BannerEnabled());
}

TEST_F(Adverts, OnlyAScreenThatAsksIsFollowedByAnInterstitial) {
    Params["ads"]["placements"] = ParseJson(R"([{"name": "ad_interstitial_trade_complete", "enabled": true}])");
    Start();
    ClosingUi ui;
    // Declared after ui, so it is destroyed first and never outlives the source of its events.
    const OverlaysAdsService service{Ads(), ui};
    ui.Closed.OnNext(SceneObject::Create("Plain")->AddComponent<Screen>());
    ui.Closed.OnNext(SceneObject::Create("Trade")->AddComponent<TradeScreen>());
    // Exactly one report, although two screens were closed: the plain one caused none.
    EXPECT_THAT(TakeReports("qn_Ads"), ElementsAre(HasSubstr("ad_interstitial_trade_complete")));
}

}  // namespace Borea
