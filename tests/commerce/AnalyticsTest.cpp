/*
 * Checks how the game's analytics events turn into calls to the publisher. StartWithProgress sets
 * up a known world and user, Routed sends one event and returns its calls from the log, and the
 * long context JSON is shortened so that the expected strings stay readable. StartWithProgress has
 * to run before Routed, because Head and Tail spell out exactly the progress it creates. Tutorial
 * steps are checked separately, across a relaunch.
 */
#include "commerce/CommerceFixture.h"
#include "framework/ads/Placements.h"
#include "framework/analytics/ITutorialService.h"
#include "model/analytics/AdEvents.h"
#include "model/analytics/CommerceEvents.h"
#include "model/analytics/ExpeditionEvents.h"
#include "model/analytics/NamedAnalyticsProperty.h"
#include "model/analytics/ProgressEvents.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::HasSubstr;

// The context that StartWithProgress leads to, up to the collectables. The hut stands under its
// configured construction type, the shed under "none" because the configuration doesn't list it,
// and the locked mill is left out. A change to that progress has to be repeated here.
constexpr auto Head = R"({"npc":0,"energy":7,"tools":{"digShovel":2},"buildings":{"house":["hut"],"none":["shed"]},)";
// One of the two forest levels is not locked, hence the 1, while the mines have only a locked
// level and don't appear. The closing brace is left off because some events add fields of their
// own after this point.
constexpr auto Tail = R"("expeditions":{"forestSteams":1})";

class Analytics : public CommerceFixture {
protected:
    void StartWithProgress() {
        // Replaces the whole list, so the hut is the only building with a construction type.
        Params["buildings"]["values"] = ParseJson(R"([{"id": "hut", "constructionType": "house"}])");
        Start();
        const auto building = [](const char* id, BuildingState state) {
            return Share(Building{.Id = id, .State = state});
        };
        World::Builder world;
        world.Character = Share(Character{.Tools = {Share(Tool{ToolType::DigShovel, 2})}});
        world.Collectables = {Collectable::Of(Energy, 7)};
        world.Buildings = {building("hut", BuildingState::Idle), building("mill", BuildingState::Locked),
                           building("shed", BuildingState::Broken)};
        The<IWorldService>().InflateAsync(world.Build()).Forget();

        const auto open = Share(ExpeditionLevelIndex{.State = ExpeditionLevelState::Viewed});
        const auto locked = Share(ExpeditionLevelIndex{.State = ExpeditionLevelState::Locked});
        ChangeUser([&](Properties& user) {
            user.Expeditions = {
                Share(ExpeditionIndex{.Locality = LocalityType::ForestSteams, .Levels = {open, locked}}),
                Share(ExpeditionIndex{.Locality = LocalityType::Mines, .Levels = {locked}})};
        });
        // Drops what the launch and the setup reported, so that the first Routed sees only the
        // calls of its own event.
        TakeReports();
    }

    /// The publisher's call for the event, with the known contexts as SHORT and FULL and every quote as '.
    std::string Routed(const IAnalyticsEvent& event) {
        The<IAnalyticsService>().Event(event);
        std::vector<std::string> calls = TakeReports();
        // The call to the cloud must be the last one and carry the event's name. It is checked
        // here and removed, so the returned text holds only the publisher's other calls and is
        // empty when there are none.
        EXPECT_THAT(calls.at(calls.size() - 1), testing::StartsWith("LogCloudEvent [\"" + event.Name()));
        calls.pop_back();
        // The context is JSON inside a JSON string, so its quotes are escaped. The backslashes
        // have to go first, or Head and Tail would not match.
        std::string call = Replace(Join(calls, "\n"), "\\", "");
        // The short and the full context differ only in the collectables, null here and the energy
        // below. The opening brace stays in the replacement, so an event's extra fields still read
        // well, as in {SHORT,'progress':0.1}.
        call = Replace(call, Format(R"({0}"collectables":null,{1})", Head, Tail), "{SHORT");
        call = Replace(call, Format(R"({0}"collectables":{{"energy":7}},{1})", Head, Tail), "{FULL");
        return Replace(call, "\"", "'");
    }
};

}  // namespace

TEST_F(Analytics, EachEventBecomesItsOwnCallAndThenGoesToTheCloud) {
    StartWithProgress();
    const auto mines = LocalityType::AbandonedMines;
    const auto tool = ToolType::DigShovel;
    // The totals that resource events report. Soft is given as 12, while the negative amount of
    // wood is reported as 0, as is a type missing from the list.
    const List<Collectable> bag{Collectable::Of(Soft, 12), Collectable::Of(Wood, -1)};
    // Only the last part of the id is reported, with a capital and joined to the source:
    // StoreHard_small.
    const auto pack = Share(Product{.ProductId = "com.tarnis.borea.hard_small"});
    const auto sink = ResourceSourceType::Sink, store = ResourceSourceType::Store;
    const auto clicked = ShopSourceType::HardClicked;
    // Each pair holds the calls an event caused and the calls expected. The initialisers run from
    // top to bottom, so every Routed takes its own lines from the log. Level indexes count from
    // zero and are reported from one, padded to three digits: 0 gives 001-intro and 999 gives
    // 1000-q. A completed level's 61.9 seconds are cut to 61, while leaving the expeditions keeps
    // 61.5. An empty string means that only the cloud hears of the event, as with a resource
    // amount of 0 or a purchase without a product.
    const std::pair<std::string, std::string> calls[] = {
        {Routed(BaseAppLoaded{}), "TrackApplicationLoaded []"},
        {Routed(RewardedOffer{AddSoftReward{}}), "TrackRewardedOffer ['ad_rewarded_add_soft','']"},
        {Routed(LevelStarted{"intro", 0}), "TrackLevelStarted ['001-intro',1,0,'',0,'{SHORT}']"},
        {Routed(LevelCompleted{"q", 999}), "TrackLevelCompleted ['1000-q',1000,0,'',0,'{FULL}']"},
        {Routed(ResourceSpent{Collectable::Of(Soft, 5), sink, bag, "q", {}}),
         "TrackSoftOutcome [5,12,'Sink','{SHORT}']"},
        {Routed(ResourceReceived{Collectable::Of(Hard, 9), store, {}, "q", pack}),
         "TrackHardIncome [9,0,'StoreHard_small','{SHORT}']"},
        {Routed(ResourceSpent{Collectable::Of(Energy, 1), sink, bag, "q", {}}),
         "TrackEvent ['energy_outcome',1,0,'Sink','{SHORT}']"},
        {Routed(ResourceReceived{Collectable::Of(Wood, 3), store, bag, "q", pack}),
         "TrackEvent "
         "['collectable_movement','{'movement':'income','collectable_type':'wood','amount':3,'amount_total':0,'source':"
         "'store','quest_id':'q'}','{SHORT}']"},
        {Routed(ResourceReceived{Collectable::Of(Soft, 0), sink, bag, "q", {}}), ""},
        {Routed(BaseTutorialComplete{}), "TrackTutorialCompleted []"},
        {Routed(ToolTaken{tool}), "TrackEvent ['tool_taken','digShovel','{SHORT}']"},
        {Routed(ToolUpgradeStarted{tool, 2}), "TrackEvent ['tool_upgrade_started',2,'digShovel','{SHORT}']"},
        {Routed(ToolUpgradeCompleted{tool, 2}), "TrackEvent ['tool_upgrade_completed',2,'digShovel','{SHORT}']"},
        {Routed(BuildingUnlocked{"hut"}), "TrackEvent ['building_unlocked','hut','{SHORT}']"},
        {Routed(BuildingCompleted{"hut"}), "TrackEvent ['building_completed','hut','{SHORT}']"},
        {Routed(BuildingUpgradeStarted{"hut", 3}), "TrackEvent ['building_upgrade_started',3,'hut','{SHORT}']"},
        {Routed(BuildingUpgradeCompleted{"hut", 3}), "TrackEvent ['building_upgrade_completed',3,'hut','{SHORT}']"},
        {Routed(ShopOpened{clicked, ShopOpenType::Forced}), "TrackEvent ['shop',2,'HardClicked','{FULL}']"},
        {Routed(InAppOffer{"p", clicked}), "TrackTagEvent ['iap_offer','p',0,0,'HardClicked','{FULL}']"},
        {Routed(InAppAttempt{"p", ShopOpenType::Forced, clicked}),
         "TrackTagEvent ['iap_attempt','p',2,0,'HardClicked','{FULL}']"},
        {Routed(InAppResult{"p", clicked, PurchaseResultType::Other}),
         "TrackTagEvent ['iap_result','p',0,3,'HardClicked','{FULL}']"},
        {Routed(EnemySlayed{"wolf"}), "TrackEvent ['enemy_slayed','wolf','{SHORT}']"},
        {Routed(ExpeditionsUnlock{}), "TrackEvent ['expeditions_unlock','{SHORT}']"},
        {Routed(ExpeditionUnlock{mines, 4}), "TrackEvent ['expedition_unlock',4,'AbandonedMines','{SHORT}']"},
        {Routed(ExpeditionComplete{mines}), "TrackEvent ['expedition_complete','AbandonedMines','{SHORT}']"},
        {Routed(ExpeditionLevelUnlock{mines, 2}),
         "TrackEvent ['expedition_level_unlock',2,'AbandonedMines','{SHORT}']"},
        {Routed(ExpeditionLevelStart{mines, 2}), "TrackEvent ['expedition_level_start',2,'AbandonedMines','{SHORT}']"},
        {Routed(ExpeditionLevelProgress{mines, 2, 0.1f}),
         "TrackEvent ['expedition_level_progress',2,'AbandonedMines','{SHORT,'progress':0.1}']"},
        {Routed(ExpeditionLevelComplete{mines, 2, 61.9, {}}),
         "TrackEvent ['expedition_level_complete',2,'AbandonedMines','{SHORT,'time_seconds':61,'revenue':null}']"},
        {Routed(ExpeditionsEnter{5}), "TrackEvent ['expeditions_enter',5,'{SHORT}','']"},
        {Routed(ExpeditionsExit{5, 8, 61.5, {bag[0]}}),
         "TrackEvent ['expeditions_exit',5,'{SHORT,'energy_spent':8,'time_seconds':61.5,'rewarded':{'soft':12}}','']"},
        {Routed(PlacementStart{AddSoftReward{}}), ""},
        {Routed(PurchaseComplete{"gone", nullptr}), ""},
    };
    for (const auto& [routed, expected] : calls) EXPECT_EQ(routed, expected);

    // Without a world there is no context to describe: the field becomes an empty string, and the
    // event's progress is left out with it.
    The<IWorldService>().InflateAsync(Shared<World>{}).Forget();
    EXPECT_EQ(Routed(ExpeditionLevelProgress{mines, 2, 1}),
              "TrackEvent ['expedition_level_progress',2,'AbandonedMines','']");
    The<IAnalyticsService>().Property(NamedAnalyticsProperty{"payer", true});
    // A property goes to the cloud alone, with the boolean written as the text True.
    EXPECT_THAT(TakeReports(), ElementsAre(R"(SetCloudUserProperty ["payer","True"])"));
}

TEST_F(Analytics, ATutorialStepIsReportedOnceForAPlayer) {
    Start();
    The<ITutorialService>().EventAsync(TutorialStepType::FireLight).Forget();
    // Ends the first run in an orderly way, so that the second can know of the step only from what
    // was stored.
    Play().Quit();
    Relaunch();
    The<ITutorialService>().EventAsync(TutorialStepType::FireLight).Forget();
    // The log is read once for both runs, so the single pair of calls shows that the second event
    // added nothing.
    EXPECT_THAT(
        TakeReports("FireLight"),
        ElementsAre(R"(TrackTutorialStep ["fpp","110_FireLight"])",
                    R"(LogCloudEvent ["qn_Base_tutorialStepCompleteFireLight","",{"stepType":"110_FireLight"}])"));
}

}  // namespace Borea
