/*
 * Checks that a user's stored properties survive saving and loading, and that stamps ahead of the
 * clock are pulled back. The saved text passes through Load into a LocalUser, whose
 * Properties<T>() gives the typed record, and ToJson writes it out again. The PropertiesTest
 * fixture sets the clock before each case, since loading can take the current time as a default.
 * The PastStamps case needs no clock, because it passes its own now.
 */
#include "model/user/Properties.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "model/user/LocalUser.h"
#include "model/user/PastStamps.h"

namespace Borea {
namespace {

// The line breaks only keep the text readable and are removed before the comparison. Everything
// else, including the order of members, the fractions of seconds and the offsets, has to match
// what the writer produces, so a new or moved member must be changed here too.
constexpr std::string_view SavedUser = R"({"$type":"Tarnis.User.LocalUser, Tarnis.User",
"properties":{"$type":"Borea.Models.Properties, Borea.Models",
"sessionStartAt":"2025-03-01T14:00:00.25+02:00","defaultWorldId":"home","productAnalyticsEnabled":false,
"activeTimeSeconds":90,"lastAfterDelaySeconds":60,"npcImmediately":2,"interstitialsCounter":1,"comicViewed":true,
"hudEnabled":true,
"developerSettings":{"$type":"Borea.Models.DevelopSettings, Borea.Models","perfGraphEnabled":true,
"autoFocusOnQuests":true,"mightyTools":true,"cameraFollowing":true,"skipRewardedVideos":true,"skipInterstitials":true,
"bannerEnabled":true,"useBannerCheatSettings":true,"showAdsOfferDebugText":true,"saveCommonsOnBootstrap":true,
"walkSpeed":2.0,"runSpeed":4.1,"freezingSpeed":1.0,"shootingSpeed":1.5,"varadaSpeed":5.0,"boatSpeed":3.0,
"boosterSpeedFactor":1.3},
"paramsIndex":{"$type":"Borea.Models.ParamsIndex, Borea.Models","peopleCountEnabled":true,"shopEnabled":true,
"entryOffersEnabled":true,"saloonRatsDisabled":true,"changeCityEnabled":true,"changeCityPointerDisabled":true},
"offersIndex":{"$type":"Borea.Models.OffersIndex, Borea.Models","lastEntryAt":"1970-01-01T00:00:00Z",
"TripleOfferEndAt":"2025-03-02T09:00:00+02:00",
"threeDaysOffer":{"$type":"Borea.Models.ThreeDaysOfferIndex, Borea.Models","purchasedAt":"2025-03-01T10:00:00+02:00",
"completed":true,"lastRewardIndex":-1}},
"expeditionBonus":{"$type":"Borea.Models.ExpeditionBonusIndex, Borea.Models","bonus":0.5,
"endDateTime":"2025-03-08T10:00:00+02:00"},
"purchases":[{"$type":"Tarnis.Store.Purchase, Tarnis.Store","productId":"chest",
"purchasedAt":"2025-03-01T10:00:00.1234567+02:00"}],
"playedCutscenes":["intro","intro"],"tutorialSteps":["none","first_move_with_shovel"],
"expeditions":[{"$type":"Borea.Models.ExpeditionIndex, Borea.Models","locality":"forest_steams",
"levels":[{"$type":"Borea.Models.ExpeditionLevelIndex, Borea.Models","level":1,"tryNumber":3,"questId":"lost",
"state":"viewed"}],
"quests":[{"$type":"Borea.Models.ExpeditionQuestIndex, Borea.Models","id":"lost","completed":true,"type":"resque",
"values":[1,1]}]},
{"$type":"Borea.Models.ExpeditionIndex, Borea.Models","id":"old","level":2,"viewed":true,"completed":true}],
"boosters":[{"$type":"Borea.Models.BoosterIndex, Borea.Models","type":"speed","enabled":true,"active":true,
"endDateTime":"9999-12-31T23:59:59.9999999"}],
"expeditionQuests":[],
"powerfulPickaxeIndex":{"$type":"Borea.Models.PowerfulPickaxeIndex, Borea.Models","enabled":true}},
"id":"0f8fad5b-d9cb-469f-a165-70867728950e","createdAt":1740800000,"updatedAt":1740830400})";

// The clock stands at 12:00 UTC in a zone two hours ahead, so local time is 14:00. The zone is the
// one behind the +02:00 stamps in SavedUser.
struct PropertiesTest : testing::Test {
    PropertiesTest() {
        Runtime::Current().Provide<Clock>(
            std::make_shared<ManualClock>(DateTime{2025, 3, 1, 12}, TimeSpan::FromHours(2)));
    }

    // LocalUser learns the type of its properties only when Properties<T>() is called, so the
    // records that may occur below them are passed to the reader here.
    static Shared<LocalUser> Load(std::string_view text) {
        return FromJson<LocalUser>(text, JsonSettings::Save, KnownRecordsOf<Properties>());
    }
};

TEST_F(PropertiesTest, ASavedUserIsWrittenBackExactly) {
    // Repeated cutscenes, the empty quest list and a start of session a quarter of a second past
    // the hour all have to come back unchanged.
    EXPECT_EQ(ToJson(Load(SavedUser), JsonSettings::Save), Replace(SavedUser, "\n", ""));
}

TEST_F(PropertiesTest, AWrongTagNamesItsPlace) {
    // The tag put in names a real record, but not the one that belongs at this place. The error
    // must carry the path, so that the damaged spot can be found in a large save.
    EXPECT_THAT([] { Load(Replace(SavedUser, "Models.OffersIndex", "Models.ParamsIndex")); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("properties.offersIndex")));
}

TEST_F(PropertiesTest, AHiddenHudIsBackAfterARestart) {
    const Shared<Properties> blank = Properties::Builder{}.Build();
    // The builder itself leaves the HUD off and the session start empty. It is the trip through
    // the save that turns the HUD on and puts the clock's 14:00 in place of the missing start.
    EXPECT_FALSE(blank->HudEnabled);
    EXPECT_EQ(blank->SessionStartedAt, DateTime{});

    const auto restored = Load(ToJson(LocalUser{}.Copy(blank), JsonSettings::Save))->Properties<Properties>();
    EXPECT_TRUE(restored->HudEnabled);
    EXPECT_EQ(restored->SessionStartedAt, DateTime(2025, 3, 1, 14));
}

TEST_F(PropertiesTest, ANewUserGetsFreshPropertiesUntilSomeAreStored) {
    const LocalUser user{{.Id = "me", .CreatedAt = 5, .UpdatedAt = 5}};
    const Shared<Properties> fresh = user.Properties<Properties>();
    // As long as nothing is stored, each of these calls makes another record, so a caller who
    // wants to build on one has to keep it.
    EXPECT_NE(user.Properties<Properties>(), fresh);

    Properties::Builder next{*fresh};
    // With works on a list that is still absent, and assigning its result changes the builder
    // alone: fresh keeps its absent list.
    next.PlayedCutscenes = next.PlayedCutscenes.With("intro");
    const Shared<Properties> changed = next.Build();
    EXPECT_FALSE(fresh->PlayedCutscenes.IsPresent());
    EXPECT_TRUE(changed->Purchases.IsPresent());

    // Copy keeps the creation stamp 5 and sets the update stamp to 9. From now on the stored
    // record itself is returned, and asking for it as another type throws.
    const Shared<LocalUser> updated = user.Copy(changed, 9);
    EXPECT_EQ(updated->Properties<Properties>(), changed);
    EXPECT_EQ(std::pair(updated->CreatedAt, updated->UpdatedAt), std::pair(std::int64_t{5}, std::int64_t{9}));
    EXPECT_THROW(updated->Properties<ParamsIndex>(), InvalidCastError);
}

// What the offers keep of what has happened is never later than now: a stamp made while the clock ran ahead is taken
// as now. The triple offer's end may lie ahead by its window of 24 hours, no more; what lies in the past stays.
TEST(PastStamps, AStampAheadOfTheClockIsTakenAsNow) {
    // Passed in as an argument, so the result does not hang on the machine's clock.
    const DateTime now{2026, 12, 31, 12};
    const DateTime ahead{2099, 6, 1, 12};
    const TimeSpan window = TimeSpan::FromHours(24);
    const auto index = [](DateTime entry, DateTime tripleEnd, DateTime bought) {
        return Share(OffersIndex{.LastEntryAt = entry,
                                 .TripleOfferEndAt = tripleEnd,
                                 .ThreeDaysOffer = Share(ThreeDaysOfferIndex{.PurchasedAt = bought})});
    };
    // The triple offer ends 20 hours ahead, which lies inside the window of 24, while the other
    // two stamps are in the past.
    const auto past = index(now.AddHours(-3), now.AddHours(20), now.AddDays(-1));
    EXPECT_EQ(PastStamps::Of(past, now, window), past) << "nothing lies ahead, so nothing is copied";

    const auto moved = PastStamps::Of(index(ahead, ahead, ahead), now, window);
    EXPECT_EQ(moved->LastEntryAt, now);
    EXPECT_EQ(moved->TripleOfferEndAt, now);
    EXPECT_EQ(moved->ThreeDaysOffer->PurchasedAt, now);
    // At 25 hours the end is past the window and becomes now; it is not cut to the 24 hours still
    // allowed.
    EXPECT_EQ(PastStamps::Of(index(now, now.AddHours(25), now), now, window)->TripleOfferEndAt, now);

    // A list of purchases has no window. Only the first entry lies ahead and is replaced; the
    // second stays the same shared record.
    const List<Purchase> bought{Share(Purchase{"gift", ahead, nullptr}),
                                Share(Purchase{"gems", now.AddDays(-2), nullptr})};
    const List<Purchase> purchases = PastStamps::Of(bought, now);
    EXPECT_EQ(purchases[0]->PurchasedAt, now);
    EXPECT_EQ(purchases[1], bought[1]);
}

}  // namespace
}  // namespace Borea
