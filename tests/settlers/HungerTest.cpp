/*
 * Follows hunger through a small town, from a settler's order to the bar on screen, and then
 * checks two rule functions on their own. The town tests open a counter at a chosen satiety, let
 * game time pass, and read the outcome from records, slots and texts. Food arrives as a dispatched
 * change to the sink, so no character has to carry it. The rule tests need no town and hand their
 * tables straight to HungerRules.
 */
#include "base/RecordJson.h"
#include "engine/ui/Image.h"
#include "settlers/TownFixture.h"
#include "settlers/hunger/HungerRules.h"
#include "support/Shots.h"

namespace Borea {

namespace {

using enum CollectableType;
using testing::ElementsAre;
using testing::FloatEq;

/// Three villagers, a smith and a counter with a queue of three.
class HungryTown : public TownFixture {
protected:
    HungryTown() {
        // With no decay the satiety stays where a test puts it until a meal or a dispatch changes
        // it. A test that wants decay sets its own rate before Open.
        Tuning("HungerPerSecond") = 0;
        Tuning("SevereHungerThreshold") = 0.2;
        AddSettler("anna", "Villager", {3, 0, 3});
        AddSettler("boris", "Villager", {-3, 0, 3});
        AddSettler("clara", "Villager", {-6, 0, 0});
        AddSettler("smith", "Smith", {0, 0, 5});
    }

    // Start comes first because SetState changes records that exist only in a running game. The
    // slot weights 0, 1 and 2 give the queue its order, front first. The satiety goes in last,
    // when the counter, its sink and its source are in place.
    void Open(float satiety) {
        Start();
        Build("counter", BuildingType::Counter, {Slot(3, -3), Slot(3, -4, 1), Slot(3, -5, 2)});
        Dispatch(CounterAdded{});
        Dispatch(SinkAdded{Share(Sink{.Id = "counter-append-sink", .Type = SinkType::Counter})});
        Dispatch(SourceAdded{Share(Source{.Id = "counter-source"})});
        for (const char* id : {"anna", "boris", "clara", "smith"}) SetState(id, NpcState::Idle);
        Dispatch(HungerAdded{});
        Dispatch(HungerUpdated{satiety});
    }

    // The amount replaces what the sink holds and is not added to it.
    void Deliver(int corn) const {
        const auto sink = Play().State()->FindSink("counter-append-sink");
        Dispatch(SinkUpdated{With(sink, &Sink::Current, {Collectable::Of(Corn, corn)})});
    }

    int Orders() const {
        return CountIf(Play().State()->Npc, [](const Shared<Npc>& npc) { return bool(npc->Order); });
    }
};

TEST_F(HungryTown, TheQueueIsServedFromTheFrontAndMovesUp) {
    // 0.25 lies just above the severe threshold of 0.2, so the three villagers order and the smith
    // does not.
    Open(0.25f);
    Play().Wait(10);
    EXPECT_EQ(Orders(), 3);
    EXPECT_FALSE(Record("smith")->Order) << "craftsmen eat only when the hunger is severe";
    EXPECT_EQ(User()->NpcImmediately, Tuning("HungryNpcCount"));
    EXPECT_EQ(Play().TextOf("Hunger"), "25%");

    Play().Restart();
    const std::vector<std::string> queue = Holders("counter");
    for (int place = 0; place < 3; ++place) EXPECT_EQ(Record(queue[place])->CurrentLocationWeight, place);

    // An order is for 3 corn. After 2 the front one still wants 1, while the next in line keeps
    // the full 3.
    Deliver(2);
    Play().Wait(1);
    EXPECT_EQ(Play().TextOf(queue[0] + "/Thought"), "1");
    EXPECT_EQ(Play().TextOf(queue[1] + "/Thought"), "3");
    KeepShot(Play(), "hunger-queue");

    // 2 + 1 completes the front order: its reward of 10 lands in the source, the two behind move
    // up and the last slot falls empty.
    Deliver(1);
    Play().Wait(4);
    EXPECT_FALSE(Record(queue[0])->Order);
    EXPECT_THAT(Holders("counter"), ElementsAre(queue[1], queue[2], ""));
    EXPECT_EQ(Record(queue[1])->CurrentLocationWeight, 0);
    EXPECT_EQ(Play().State()->FindSource("counter-source")->Value->Amount, 10);
    EXPECT_EQ(Play().TextOf("Hunger"), "50%");

    Play().Tap("Hunger");
    Play().WaitUntil([&] { return Play().IsVisible("HungerTutorialOverlay"); });
}

TEST_F(HungryTown, StarvingEveryoneOrdersUntilTheOnlyFoodFails) {
    Tuning("HungerPerSecond") = 0.1;
    Open(0.3f);
    // At 0.1 a second, 0.3 is used up after 3 of these 10 seconds, and the value stops at 0. It
    // has passed 0.2 by then, so the smith orders too, which makes four orders for three slots.
    Play().Wait(10);
    EXPECT_EQ(Play().State()->Hunger->Value, 0);
    EXPECT_EQ(Orders(), 4);
    EXPECT_TRUE(Play().IsVisible("Hunger/Starving"));

    // The fixture's order table asks for corn alone, so with its emitter broken no order can be
    // met and all are dropped.
    Build("field", BuildingType::CornEmitter, {});
    SetBuilding("field", &Building::State, BuildingState::Broken);
    Play().Wait(4);
    EXPECT_EQ(Orders(), 0);
    EXPECT_THAT(Holders("counter"), testing::Each(""));
}

TEST_F(HungryTown, TheBarRoundsHalvesToEvenRisesAtOnceAndFallsSlowly) {
    // 62.5 and 87.5 are exact in binary, so they are true halves: the first goes down to 62, the
    // second up to 88.
    Open(0.625f);
    Play().Wait(3);
    const auto fill = [] { return InterfaceDriver::FindFirst("Hunger/Fill")->GetComponent<Image>()->Fill(); };
    EXPECT_EQ(Play().TextOf("Hunger"), "62%");
    EXPECT_NEAR(fill(), 0.625f, 0.002f);

    Dispatch(HungerUpdated{0.875f});
    Play().Step();
    EXPECT_EQ(Play().TextOf("Hunger"), "88%");
    EXPECT_FLOAT_EQ(fill(), 0.875f);

    Dispatch(HungerUpdated{0.75f});
    // Three frames after the drop the fill is still above 0.85; it needs time to reach 0.75,
    // whereas the rise above took one frame.
    Play().Step(3);
    EXPECT_GT(fill(), 0.85f);
    Play().Wait(3);
    EXPECT_NEAR(fill(), 0.75f, 0.002f);
}

TEST(HungerRules, WhatManyWantBecomesLessLikely) {
    const auto after = [](const std::vector<CollectableType>& ordered) {
        const std::vector<CounterRequestValue> rows{{Corn, 1, 0.4f}, {Steak, 1, 0.4f}, {Fish, 1, 0.2f}};
        return Map(HungerRules::RegenerateProbabilities(rows, ordered), &CounterRequestValue::Probability);
    };
    // One kind ordered alone changes nothing. Next, Corn loses 0.3 to Fish, which nobody ordered;
    // then it loses 0.35 to Steak, ordered once. The sum stays 1.
    EXPECT_THAT(after({Corn, Corn}), ElementsAre(0.4f, 0.4f, 0.2f));
    EXPECT_THAT(after({Steak, Corn, Corn}), ElementsAre(FloatEq(0.1f), 0.4f, FloatEq(0.5f)));
    EXPECT_THAT(after({Fish, Steak, Corn, Corn, Fish, Corn}), ElementsAre(FloatEq(0.05f), FloatEq(0.75f), 0.2f));
}

TEST(HungerRules, AnOrderComesFromTheStretchOfTheActiveQuest) {
    Runtime runtime;
    const auto params = FromJson<ParamsWrapper>(R"({
        "progress": {"quests": [{"id": "first"}]},
        "counter": {"orders": [{"indexRange": "5-9", "requests": "Steak:1:0,Fish:2:0", "rewards": "Soft:7"},
                               {"indexRange": "0-4", "requests": "Corn:3:1,Fish:1:0", "rewards": "Soft:1"}]}})",
                                                JsonSettings::Service);
    World world;
    const auto requestsAt = [&](const char* questId) {
        world.Journal = Share(Journal{.ActiveQuestId = questId});
        return CollectablesConverter::Write(HungerRules::DrawOrder(world, *params)->Requests);
    };
    // "first" has index 0 and so takes the row 0-4, though that row is listed second. There Corn
    // has probability 1 and Fish 0, so the draw is certain.
    EXPECT_EQ(requestsAt("first"), "corn:3");
    EXPECT_EQ(requestsAt(""), "steak:1,fish:2") << "no row was drawn, so all are asked for";
    EXPECT_FALSE(HungerRules::DrawOrder(world, {})) << "without a table";
}

}  // namespace

}  // namespace Borea
