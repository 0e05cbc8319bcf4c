#include "commerce/CommerceFixture.h"
#include "commerce/adoffers/AdOffersBehaviour.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/input/PointerTarget.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ads/IAdsService.h"
#include "framework/ads/Placements.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/user/Properties.h"
#include "support/Shots.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

constexpr auto StandId = "com.tarnis.borea.stand_test";

void Shoot(Game& game, const char* name) {
    KeepShot(game, name);
}

class WorldOffers : public CommerceFixture {
protected:
    bool StandShown(std::string_view stand) const {
        const auto root = Play().FindInWorld(std::string("Stands/") + std::string(stand) + "/Root");
        return root && root->ActiveInHierarchy();
    }

    /// Taps what shows an advert, the first object of that name, while another advert plays and so none is ready: the
    /// player is told that none is ready yet, and closes the notice once the other advert has ended.
    Ref<PointerTarget> TapWhileNoAdvertIsReady(std::string_view name) {
        const Task<bool> other = The<IAdsService>().RewardedAsync(SkipTimeReward{});
        const Ref<PointerTarget> target = Play().FindFirst(name)->GetComponent<Button>();
        target->OnClick({});
        Play().Wait(0.5);
        EXPECT_EQ(Play().TextOf("FailureNoticeOverlay/Title"), "No advert yet");
        Play().CloseAdvert();
        Finish(other).Forget();
        Play().Tap("FailureNoticeOverlay/Ok");
        Play().Wait(0.5);
        return target;
    }

    /// The home HUD's advert offers come soon, and every time-out tries one with this list of giveaways.
    void QuickAdvertOffers(Json ads) {
        Tuning("DelayTriggeredAfterSeconds") = 1;
        Tuning("TimeOutTriggeredAfterSeconds") = 2;
        Params["collectables"]["ads"] = std::move(ads);
        Params["collectables"]["triggers"] = Json::array({Json{{"questIndex", "0-99"},
                                                               {"triggerType", "timeout_elapsed"},
                                                               {"displayDelayRangeSeconds", "0-0"},
                                                               {"visibleDelaySeconds", 10},
                                                               {"bonusFactor", 0},
                                                               {"weights", "wood:1"}}});
    }
};

}  // namespace

TEST_F(WorldOffers, AStandShowsItsOfferHidesOnceSoldAndComesBackAfterTheRollback) {
    Sell(StandId, "consumable rollback_hours=2", "wood=10", {"offer", "map"}, "offerType:Resources");
    Sell("com.tarnis.borea.stand_rare", "consumable custom_value=showFrequency:3", "coal=5", {"offer", "map"},
         "offerType:Mine1");
    Start();
    Play().WaitUntil([&] { return StandShown("Supplies"); }, 5);
    EXPECT_FALSE(StandShown("Mines")) << "no mines expedition has been started three times";
    EXPECT_FALSE(StandShown("Journey")) << "nothing is sold there";
    Play().WalkTo(Vector3{22.4f, 0, 10}, {.Within = 0.5f});
    Shoot(Play(), "stand.png");

    BuyAndPay(StandId);
    Play().WaitUntil([&] { return !StandShown("Supplies"); }, 2);
    EXPECT_EQ(Held(CollectableType::Wood), 10);

    Play().Quit();
    Play().LeaveFor(TimeSpan::FromMinutes(119));
    Play().Start();
    Play().Wait(1);
    EXPECT_FALSE(StandShown("Supplies")) << "still in its rollback";
    Play().Wait(61);
    EXPECT_TRUE(StandShown("Supplies")) << "its timer shows it again at the end of the rollback";
}

/// Whether a way over the ground passes over the stand's trigger, which opens its offer.
bool PassesOver(const std::vector<Vector3>& points, Vector3 stand) {
    constexpr float TriggerHalf = 1.2f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (float t = 0; t <= 1; t += 0.02f) {
            const Vector3 point = points[i - 1] + (points[i] - points[i - 1]) * t;
            if (std::abs(point.X - stand.X) < TriggerHalf && std::abs(point.Z - stand.Z) < TriggerHalf) return true;
        }
    }
    return false;
}

// The way drawn to a quest goes round a stand that shows, so that following it opens no offer unasked; once the stand
// has gone it leads straight over its place again. The ways of the settlers and the wolves are not changed.
TEST_F(WorldOffers, TheWayDrawnToAQuestGoesRoundAStandThatShows) {
    Sell(StandId, "consumable rollback_hours=2", "wood=10", {"offer", "map"}, "offerType:Resources");
    Start();
    Play().RestartAtQuest("rescue-rope-weaver", [](World::Builder& world) {
        Character::Builder character{*world.Character};
        character.Position = Point3{19.5f, 0, 10.5f};
        world.Character = character.Build();
    });
    Play().WaitUntil([&] { return StandShown("Supplies"); }, 5);
    Play().Wait(2);
    const Vector3 stand = Play().FindInWorld("Stands/Supplies")->Position();
    const Ref<LineRenderer> drawn = Play().Player()->Find("Path")->GetComponent<LineRenderer>();
    const Vector3 end = drawn->Points().empty() ? Vector3{} : drawn->Points().back();
    const std::vector<Vector3> straight = NavMesh::CalculatePath(Play().Player()->Position(), end).Corners;
    ASSERT_TRUE(PassesOver(straight, stand)) << "the way over the mesh leads over the stand";
    EXPECT_FALSE(PassesOver(drawn->Points(), stand));
    // Once the camera is back from showing the quest.
    Play().Wait(6);
    EXPECT_FALSE(PassesOver(drawn->Points(), stand));
    Shoot(Play(), "quest-path-round-stand.png");

    BuyAndPay(StandId);
    Play().WaitUntil([&] { return !StandShown("Supplies"); }, 2);
    Play().Wait(0.5);
    EXPECT_TRUE(PassesOver(drawn->Points(), stand)) << "nothing is left to go round";
}

TEST_F(WorldOffers, WalkingOntoAStandOpensItsOfferAndWalkingOffClosesIt) {
    Sell(StandId, "consumable rollback_hours=2", "wood=10", {"offer", "map"}, "offerType:Resources");
    Start();
    Play().WaitUntil([&] { return StandShown("Supplies"); }, 5);
    const Vector3 onStand{22.4f, 0, 12.4f};  // the dais is a trigger: the character walks onto it
    const Vector3 away{22.4f, 0, 4};

    const auto screenOpen = [&] { return Play().IsVisible("OfferOverlay/Cell/Buy"); };
    // Opening the screen releases the joystick, so the walk ends where the character stepped on.
    Play().WalkTo(onStand, {.Until = screenOpen});
    Play().WaitUntil(screenOpen, 3);
    Shoot(Play(), "stand-offer.png");
    Play().WalkTo(away, {.Within = 0.5f});
    Play().WaitUntil([&] { return !Play().IsVisible("OfferOverlay"); }, 3);

    // A cancelled payment leaves the stand where it was, and the next visit opens a new screen.
    Play().WalkTo(onStand, {.Until = screenOpen});
    Play().WaitUntil(screenOpen, 3);
    Play().Tap("OfferOverlay/Cell/Buy");
    Answer("Cancel");
    Play().WaitUntil([&] { return !Play().IsVisible("PaymentSheet"); }, 3);
    Play().Wait(1);
    EXPECT_TRUE(StandShown("Supplies"));
    EXPECT_EQ(Held(CollectableType::Wood), 0);
    EXPECT_TRUE(Purchased().empty());

    Play().WalkTo(away, {.Within = 0.5f});
    Play().WaitUntil([&] { return !Play().IsVisible("OfferOverlay"); }, 3);
    Play().WalkTo(onStand, {.Until = screenOpen});
    Play().WaitUntil(screenOpen, 3);
    Play().Tap("OfferOverlay/Cell/Buy");
    Answer("Buy");
    Play().WaitUntil([&] { return !StandShown("Supplies"); }, 3);
    Play().WaitUntil([&] { return Held(CollectableType::Wood) == 10; }, 3);
    EXPECT_EQ(Purchased(), std::vector<std::string>{StandId});
    Play().WaitUntil([&] { return !Play().IsVisible("OfferOverlay"); }, 3);
}

TEST_F(WorldOffers, TheMinesStandComesWithEveryThirdStartOfAMinesLevel) {
    Sell("com.tarnis.borea.stand_rare", "consumable custom_value=showFrequency:3", "coal=5", {"offer", "map"},
         "offerType:Mine1");
    Start();
    for (const int tries : {2, 3, 4, 6}) {
        ChangeUser([&](Properties& user) {
            user.Expeditions = {
                Share(ExpeditionIndex{.Locality = LocalityType::Mines,
                                      .Levels = {Share(ExpeditionLevelIndex{.Level = 1, .TryNumber = tries})}})};
        });
        // A stand looks again when the player's purchases or quest change; a restart does both.
        Play().Restart();
        Play().Wait(1);
        EXPECT_EQ(StandShown("Mines"), tries % 3 == 0) << tries;
    }
}

TEST_F(WorldOffers, AnAdvertBubbleOffersTheFirstAmountOfAKindAndGivesItForAWatchedAdvert) {
    // Two rows of wood with other amounts, as the buildings choose between by quest.
    QuickAdvertOffers(Json::array({Json{{"buildingType", "sawmill"},
                                        {"indexRange", "0-9"},
                                        {"collectable", "wood:10"},
                                        {"collectableHard", "wood:30"}},
                                   Json{{"buildingType", "sawmill"},
                                        {"indexRange", "10-99"},
                                        {"collectable", "wood:20"},
                                        {"collectableHard", "wood:60"}}}));
    Start();
    Play().RestartAtQuest("collect-wood");
    Play().WaitUntil([&] { return Play().IsVisible("AdOffers/AdOffer"); }, 10);
    EXPECT_EQ(Play().TextOf("AdOffers/AdOffer/Amount"), "10");
    Shoot(Play(), "advert-bubble.png");

    // While another advert plays none is ready: a tap that reaches the bubble gives nothing, keeps it and says so.
    const int before = Held(CollectableType::Wood);
    const Ref<PointerTarget> bubble = TapWhileNoAdvertIsReady("AdOffers/AdOffer");
    EXPECT_EQ(Held(CollectableType::Wood), before);
    ASSERT_TRUE(Play().IsVisible("AdOffers/AdOffer"));

    // Two taps within one frame, as of a quick double tap, play one advert, which gives once.
    bubble->OnClick({});
    bubble->OnClick({});
    Play().Wait(0.5);
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    Play().WaitUntil([&] { return Held(CollectableType::Wood) == before + 10; }, 40);
    Play().WaitUntil([&] { return !Play().IsVisible("AdOffers/AdOffer"); }, 2);
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    EXPECT_EQ(Held(CollectableType::Wood), before + 10);
}

TEST_F(WorldOffers, AnUnusedBubbleExpiresAndTheCycleStartsAgain) {
    QuickAdvertOffers(Json::array({Json{{"buildingType", "sawmill"},
                                        {"indexRange", "0-99"},
                                        {"collectable", "wood:10"},
                                        {"collectableHard", "wood:30"}}}));
    Start();
    Play().RestartAtQuest("collect-wood");
    Play().WaitUntil([&] { return Play().IsVisible("AdOffers/AdOffer"); }, 10);
    Play().Wait(10.5);
    EXPECT_FALSE(Play().IsVisible("AdOffers/AdOffer")) << "its ten seconds are over";
    Play().WaitUntil([&] { return Play().IsVisible("AdOffers/AdOffer"); }, 5);
}

TEST_F(WorldOffers, ATimeOutWithoutAnOfferTriesAgainAfterTheNext) {
    QuickAdvertOffers(Json::array({Json{{"buildingType", "sawmill"},
                                        {"indexRange", "0-99"},
                                        {"collectable", "stone:4"},
                                        {"collectableHard", "stone:9"}}}));
    Start();
    Play().RestartAtQuest("collect-wood");
    int timeouts = 0;
    const auto offers = Engine::Scenes::FindComponents<AdOffersBehaviour>().at(0);
    const Subscription counting = offers->DebugTextRefreshListener().Subscribe(
        [&](const std::pair<std::string, float>& entry) { timeouts += entry.first == "Timeout"; });
    Play().Wait(7.5);
    EXPECT_GE(timeouts, 3) << "only wood is weighted, and no giveaway is wood";
    EXPECT_FALSE(Play().IsVisible("AdOffers/AdOffer"));
}

TEST_F(WorldOffers, TheBoosterButtonsShowAndTheSpeedOneDrinksAPotion) {
    Start();
    Play().RestartAtQuest("upgrade-bonfire", [](World::Builder& world) {
        world.Collectables = {Collectable::Of(CollectableType::PotionSpeed, 2)};
    });
    Play().Wait(1);
    EXPECT_FALSE(Play().IsVisible("Tools/Speed")) << "the buttons wait until the journal enables their boosters";
    EXPECT_FALSE(Play().IsVisible("Tools/Powerful"));

    // As the journal does when the unlocking quest completes.
    auto& boosters = Play().Resolve<IBoosterService>();
    boosters.SetEnabled(BoosterType::Powerful);
    boosters.SetEnabled(BoosterType::Speed);
    Play().WaitUntil([&] { return Play().IsVisible("Tools/Speed"); }, 3);
    EXPECT_EQ(Play().TextOf("Tools/Speed/Count/Count"), "2");
    EXPECT_TRUE(Play().IsVisible("Tools/Powerful")) << "the stand-in adverts are available";
    Play().Wait(0.5);
    Shoot(Play(), "boosters.png");

    // A tap that reaches the pickaxe's advert while none is ready, as while another plays, says so and gives nothing.
    const Ref<PointerTarget> pickaxe = TapWhileNoAdvertIsReady("Tools/Powerful");
    EXPECT_FALSE(Play().Resolve<IBoosterService>().Active(BoosterType::Powerful));
    // Two taps within one frame play one advert and say nothing.
    pickaxe->OnClick({});
    pickaxe->OnClick({});
    Play().Wait(0.5);
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    Play().WaitUntil([&] { return Play().Resolve<IBoosterService>().Active(BoosterType::Powerful); }, 10);
    Play().Wait(1);
    EXPECT_FALSE(Play().IsVisible("FailureNoticeOverlay"));
    Finish(The<IUiService>().CloseAsync()).Forget();
    Play().Wait(0.5);

    Play().Tap("Tools/Speed");
    Play().WaitUntil([&] { return Play().TextOf("Tools/Speed/Count/Count") == "1"; }, 2);
    EXPECT_TRUE(Play().Resolve<IBoosterService>().Active(BoosterType::Speed));
    EXPECT_TRUE(Play().IsVisible("Tools/Speed/Time"));
    EXPECT_TRUE(Play().IsVisible("Tools/Speed/Count"));

    // Without a potion the button stays, to lead to the shop, and its badge counts nothing rather than show a zero.
    Play().Store().Dispatch(InventoryUpdated{InventoryType::World,
                                             UpdateType::Remove,
                                             ResourceSourceType::World,
                                             {Collectable::Of(CollectableType::PotionSpeed, 1)}});
    Play().Wait(0.2);
    EXPECT_TRUE(Play().IsVisible("Tools/Speed"));
    EXPECT_FALSE(Play().IsVisible("Tools/Speed/Count"));
}

}  // namespace Borea
