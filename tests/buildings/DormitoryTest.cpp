/*
 * Tests how a dormitory makes coins over time, through the production start in its record and the
 * pile in its source. The pile is worked out from the time since that start, which moves forward
 * by the time paid for; DateTime::MaxValue there means that production rests. PrepareDormitory
 * restarts the game with a chosen level, state, pile and head start, and the tests then let time
 * pass and read both back. The tuning has rows for levels 1, 2, 7 and 8, so a level between them
 * has none.
 */
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "buildings/Town.h"
#include "buildings/dormitory/DormitoryBehaviour.h"
#include "engine/scene/templates/Template.h"
#include "framework/params/IParamsService.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/serialize/ISerializeService.h"
#include "model/user/IUserService.h"
#include "world/store/DefaultWorldStore.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::SizeIs;

/// One coin a minute up to ten at level 1, two up to twenty at level 2.
constexpr auto Tuning = R"({"buildings": {"levels": [
    {"id": "dormitory-1", "type": "dormitory", "level": 1, "maxNpc": 3,
     "produceCollectable": "soft:1", "produceDuration": 60, "maxCollectables": 10},
    {"id": "dormitory-1", "type": "dormitory", "level": 2, "maxNpc": 5, "levelUpSeconds": 30, "levelUpCollectables": "wood:5",
     "produceCollectable": "soft:2", "produceDuration": 60, "maxCollectables": 20},
    {"id": "dormitory-1", "type": "dormitory", "level": 7, "maxNpc": 5,
     "produceCollectable": "soft:2", "produceDuration": 60, "maxCollectables": 20},
    {"id": "dormitory-1", "type": "dormitory", "level": 8, "maxNpc": 5, "levelUpSeconds": 5,
     "produceCollectable": "soft:2", "produceDuration": 60, "maxCollectables": 20}]}})";

/// Home's second dormitory, behind the smithy, with the same levels as the first.
GameOptions WithSecondDormitory() {
    Json tuning = ParseJson(Tuning);
    Json& levels = tuning["buildings"]["levels"];
    // Walks over a copy, because push_back on the array being walked would invalidate the loop's
    // iterators. The four rows become eight.
    for (Json level : Json(levels)) {
        level["id"] = "dormitory-2";
        levels.push_back(std::move(level));
    }
    return Tuned(tuning.dump());
}

class Dormitories : public Town {
protected:
    Dormitories() : Town(Tuning) {}
    explicit Dormitories(GameOptions options) : Town(std::move(options)) {}

    DateTime Now() const { return game.Resolve<IVirtualTimeService>().Current(); }

    /// A built dormitory of that level; with a pile, production has run since that many seconds.
    void PrepareDormitory(int level, BuildingState state, std::optional<int> piled = {}, double producing = 0) {
        // Dates the start back by the head start: with 59 seconds, the next coin is due one second
        // into the test.
        const DateTime startedAt = Now().AddSeconds(-producing);
        // Kept aside because the game moves the start in its record as it credits coins, and the
        // tests measure that shift.
        preparedStart = startedAt;
        Prepare([&](World::Builder& world) {
            SetBuilding(world, "dormitory-1", state, level);
            // Without a pile no production record or source is prepared here, which leaves it to
            // the game to set them up.
            if (!piled) return;
            world.Dormitories = {Share(Dormitory{.Id = "dormitory-1", .ProductionStartedAt = startedAt})};
            const auto pile = Share(Source{.Id = "dormitory-1-source",
                                           .Locality = LocalityType::Home,
                                           .Unlocked = true,
                                           .Value = Collectable::Of(Soft, *piled),
                                           .Position = {5.6f + 1.8f, 0, 7.4f - 3.8f}});
            // Replaces a source of the same id if there is one, so that the world never holds two
            // piles for the dormitory.
            world.Sources = ReplacingOrAdding(world.Sources, HasId(pile->Id), pile);
        });
    }

    /// When the prepared production began.
    DateTime preparedStart;

    Shared<Dormitory> Production() const { return FirstOrDefault(game.State()->Dormitories, HasId("dormitory-1")); }
    int Piled() const { return OrBlank(OrBlank(game.State()->FindSource("dormitory-1-source")).Value).Amount; }
    // Meaningful while production runs. At rest the start is MaxValue, which would give a huge
    // negative number.
    double SecondsProducing() const { return (Now() - Production()->ProductionStartedAt).TotalSeconds(); }
    /// Whether the model is the one that is shown, whether or not it is on the screen.
    static bool Shows(const std::string& model) { return !Game::FindAll("Dormitory/" + model).empty(); }
};

TEST_F(Dormitories, ANewDormitoryStartsAnEmptyPileAndFillsItMinuteByMinute) {
    PrepareDormitory(1, BuildingState::Active);
    EXPECT_EQ(Piled(), 0);
    EXPECT_NEAR(SecondsProducing(), 0, 0.1);
    Approach("Dormitory");
    EXPECT_EQ(game.TextOf("Dormitory/SourceAmount"), "0 / 10");
    // One coin takes 60 seconds; the extra half second keeps the check clear of the boundary.
    game.Wait(60.5);
    EXPECT_EQ(Piled(), 1);
    EXPECT_EQ(game.TextOf("Dormitory/SourceAmount"), "1 / 10");
}

/// A store of its own that notes the type of every action dispatched to it.
struct RecordingStore final : IStore<World> {
    explicit RecordingStore(WorldStore inner) : Inner(std::move(inner)) {}
    Shared<World> State() const override { return Inner->State(); }
    void Dispatch(const IAction& action) override {
        // Noted before it is passed on, so an action dispatched in answer to this one is listed
        // after it.
        Dispatched.emplace_back(action.Type());
        Inner->Dispatch(action);
    }
    Observable<Shared<World>> States() const override { return Inner->States(); }

    WorldStore Inner;
    std::vector<std::string> Dispatched;
};

// A dormitory that is set up as the scene starts goes the way of one unlocked in play: its record, stopped, then the
// start of its production, and then its empty pile.
TEST_F(Dormitories, OneSetUpWithTheSceneStartsProducingBeforeItsPileIsLaid) {
    // Copies the running world but takes out the dormitory's record and pile, so that setting it
    // up has to create both.
    World::Builder world{*game.State()};
    SetBuilding(world, "dormitory-1", BuildingState::Active);
    world.Dormitories = List<Dormitory>::Empty();
    world.Sources =
        Filter(world.Sources, [](const Shared<Source>& source) { return source->Id != "dormitory-1-source"; });
    // A store apart from the game's own, built with the game's services, so the list holds just
    // what this one dormitory dispatches.
    const auto store = std::make_shared<RecordingStore>(std::make_shared<DefaultWorldStore>(
        world.Build(), game.Resolve<ILoggerService>(), game.Resolve<ISerializeService>(),
        game.Resolve<IAnalyticsService>(), game.Resolve<IParamsService>(), game.Resolve<IUserService>()));

    const auto dormitory = Template::Load("Buildings/Dormitory").Instantiate<DormitoryBehaviour>();
    dormitory->Initialize(store);
    EXPECT_THAT(store->Dispatched, testing::ElementsAre("dormitoryAdded", "dormitoryUpdated", "sourceAdded"));
    EXPECT_EQ(OrBlank(store->State()->FindSource("dormitory-1-source")->Value).Amount, 0);
}

TEST_F(Dormitories, TimeAwayIsMadeUpForAtOnce) {
    for (const bool restarts : {false, true}) {
        // With 10 seconds already run, 240 away make 250: four coins and 10 seconds over. The pile
        // goes from 2 to 6, and the start moves on by the 240 paid for.
        PrepareDormitory(1, BuildingState::Active, 2, 10);
        Approach("Dormitory");
        // The same time passes in two ways: with the game closed and started again, and with the
        // running game left for a while. Both have to credit it alike.
        if (restarts) {
            game.Quit();
            game.Clock().Advance(TimeSpan::FromSeconds(240));
            game.Start();
        } else {
            game.LeaveFor(TimeSpan::FromSeconds(240));
        }
        game.Step();
        EXPECT_EQ(Piled(), 6) << restarts;
        EXPECT_EQ(game.TextOf("Dormitory/SourceAmount"), "6 / 10") << restarts;
        const TimeSpan credited = Production()->ProductionStartedAt - preparedStart;
        EXPECT_NEAR(credited.TotalSeconds(), 240, 0.01) << "four were made, and the fifth has come a sixth of the way";
        // The fifth coin still needs at most 50 of its 60 seconds. Had the 10 left over been
        // dropped, it would not have come by now.
        game.Wait(50.5);
        EXPECT_EQ(Piled(), 7) << restarts;
    }
}

TEST_F(Dormitories, AFullPileWaitsForTheCharacterToTakeIt) {
    // Nine of ten coins and 59 seconds run, so the coin that fills the pile comes about a second
    // in.
    PrepareDormitory(1, BuildingState::Active, 9, 59);
    game.Wait(1.5);
    EXPECT_EQ(Piled(), 10);
    EXPECT_EQ(Production()->ProductionStartedAt, DateTime::MaxValue()) << "production stops at the cap";
    game.Wait(120);
    EXPECT_EQ(Piled(), 10);

    game.WalkTo("dormitory-1-source");
    game.WaitUntil([&] { return Piled() == 0; }, 5);
    // Taking the coins starts production from now. With the two minutes at the cap counted, this
    // would read about 120.
    EXPECT_NEAR(SecondsProducing(), 0, 1) << "the time at the cap is not credited";
}

TEST_F(Dormitories, ABrokenDormitoryDeliversWhatItHadBegunAndThenRestsUntilRepaired) {
    PrepareDormitory(1, BuildingState::Active, 3, 30);
    // The record reads as stopped at once, yet the coin begun 30 seconds ago still comes. The
    // stored start alone therefore does not tell whether a coin is on its way.
    game.Store().Dispatch(BuildingUpdated{With(BuildingOf("dormitory-1"), &Building::State, BuildingState::Broken)});
    EXPECT_EQ(Production()->ProductionStartedAt, DateTime::MaxValue());
    Approach("Dormitory");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("Dormitory/Upgrade"));

    game.WaitUntil([&] { return Piled() == 4; }, 40);
    game.Step(2);
    EXPECT_EQ(Production()->ProductionStartedAt, DateTime::MaxValue());
    // Two minutes would bring two more coins if finishing the begun one had started production
    // again.
    game.Wait(120);
    EXPECT_EQ(Piled(), 4);

    game.Store().Dispatch(BuildingUpdated{With(BuildingOf("dormitory-1"), &Building::State, BuildingState::Idle)});
    EXPECT_NEAR(SecondsProducing(), 0, 0.1);
    game.Wait(60.5);
    EXPECT_EQ(Piled(), 5);
}

TEST_F(Dormitories, AnUpgradeSwapsTheModelAndRaisesTheCap) {
    PrepareDormitory(1, BuildingState::Active, 0);
    // Exactly the price of level 2, so the upgrade leaves none.
    Give(game, Wood, 5);
    EXPECT_TRUE(Shows("Intact/Level1"));
    Approach("Dormitory");
    game.Wait(0.5);
    // The title has a no-break space before the number, and a plain space would not match.
    EXPECT_EQ(game.TextOf("Dormitory/Upgrade/Title"), "Upgrade to level\u00A02");
    game.Tap("Dormitory/Upgrade/Action");
    game.Wait(0.5);
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_TRUE(game.IsVisible("Dormitory/UpgradeTimer"));

    // The upgrade takes 30 seconds. The level in the record rises first and the model follows
    // after its animation, so the two are checked apart.
    game.WaitUntil([&] { return BuildingOf("dormitory-1")->Level == 2; }, 31);
    EXPECT_TRUE(Shows("Intact/Level1")) << "the old model stays while the frame drops in";
    game.Wait(2.5);
    EXPECT_TRUE(Shows("Intact/Level2"));
    EXPECT_FALSE(Shows("Intact/Level1"));
    EXPECT_EQ(game.TextOf("Dormitory/SourceAmount"), "0 / 20");
    game.Wait(1);
    EXPECT_TRUE(game.IsVisible("UpgradeResultOverlay"));
    EXPECT_THAT(Events("buildingUpgradeCompleted"), SizeIs(1));
}

TEST_F(Dormitories, ALevelWithoutItsRowMakesNothing) {
    // Level 3 lies in the gap of the tuning. Without a row there is no rate or cap, so no pile is
    // laid, but the model for the level still shows.
    PrepareDormitory(3, BuildingState::Active);
    Approach("Dormitory");
    game.Wait(61);
    EXPECT_EQ(Production()->ProductionStartedAt, DateTime::MaxValue());
    EXPECT_FALSE(game.State()->FindSource("dormitory-1-source"));
    EXPECT_FALSE(game.IsVisible("Dormitory/SourceAmount"));
    EXPECT_TRUE(Shows("Intact/Level3"));
}

TEST_F(Dormitories, ALevelBeyondItsModelsShowsTheLast) {
    PrepareDormitory(7, BuildingState::Active);
    EXPECT_TRUE(Shows("Intact/Level5"));
    Approach("Dormitory");
    game.Wait(0.5);
    // The row for level 8 asks for no goods, so nothing is given beforehand. Its 5 seconds and the
    // change of model fit into the 9 waited below.
    game.Tap("Dormitory/Upgrade/Action");
    game.Wait(9);
    EXPECT_EQ(BuildingOf("dormitory-1")->Level, 8);
    EXPECT_TRUE(Shows("Intact/Level5"));
}

class TwoDormitories : public Dormitories {
protected:
    TwoDormitories() : Dormitories(WithSecondDormitory()) {}
};

TEST_F(TwoDormitories, EachKeepsItsOwnPileTimerAndLevel) {
    PrepareDormitory(1, BuildingState::Active, 9, 59);
    // Changes just the second dormitory; the first keeps its 9 coins and its 59 seconds across
    // this restart.
    game.RestartWith([](World::Builder& world) { SetBuilding(world, "dormitory-2", BuildingState::Active); });
    Give(game, Wood, 5);
    game.Wait(1.5);
    EXPECT_EQ(Piled(), 10);
    EXPECT_EQ(Production()->ProductionStartedAt, DateTime::MaxValue());
    const auto second = FirstOrDefault(game.State()->Dormitories, HasId("dormitory-2"));
    ASSERT_TRUE(second);
    EXPECT_NE(second->ProductionStartedAt, DateTime::MaxValue()) << "the other goes on";

    // Upgrading the second has to leave the level and the full pile of the first as they are.
    game.WalkTo("Dormitory2/Entrance");
    game.Wait(0.5);
    game.Tap("Dormitory2/Upgrade/Action");
    game.WaitUntil([&] { return BuildingOf("dormitory-2")->Level == 2; }, 31);
    EXPECT_EQ(BuildingOf("dormitory-1")->Level, 1);
    EXPECT_EQ(OrBlank(OrBlank(game.State()->FindSource("dormitory-2-source")).Value).Amount, 0);
    EXPECT_EQ(Piled(), 10);
}

}  // namespace
}  // namespace Borea
