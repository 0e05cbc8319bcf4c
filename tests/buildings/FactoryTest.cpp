/*
 * Plays through the sawmill's life, from a locked plot to planks on its pile. A test edits the
 * world through RestartWith or dispatches an action to the store, then walks the character, lets
 * time pass and reads records and interface texts back, often through the small helpers at the
 * top. Where planks are counted, the wood leaves the input when its plank is finished, not when it
 * is started. The last test uses the tuned home instead and checks that merely walking past does
 * not feed the input.
 */
#include "buildings/Workshop.h"
#include "buildings/factory/FactoryView.h"
#include "engine/animation/Animator.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The sawmill of Home takes 2 wood for a plank in 10 s, and holds 20 wood.
constexpr const char* Sawmill = "sawmill";

// Tells a sink that is not there, "none", from one that is there and empty, "". A check for ""
// therefore also proves that the input is open.
std::string Inputs(const Game& game) {
    const Shared<Sink> sink = game.State()->FindSink("sawmill-append-sink");
    return sink ? TextOf(sink->Current) : "none";
}

// An empty pile gives 0, while a pile without a record or without a value gives -1, so the two
// cannot be mistaken for each other.
int Planks(const Game& game) {
    const Shared<Source> pile = game.State()->FindSource("sawmill-source");
    return pile && pile->Value ? pile->Value->Amount : -1;
}

/// On the pile or picked up from it by the character, who stands beside it.
int Made(const Game& game) {
    return Planks(game) + game.Held(Plank);
}

// Null both when no plank is running and when the sawmill has no factory record. A test that must
// tell these apart looks into Factories as well.
Shared<FactoryActiveItem> Product(const Game& game) {
    return OrBlank(FirstOrDefault(game.State()->Factories, HasId(Sawmill))).ActiveItem;
}

// Reads the first view found in the scene, so at least one must exist when this is called.
float Bar() {
    return Engine::Scenes::FindComponents<FactoryView>().front()->Progress();
}

/// With the counter open beside it.
void MakeActive(Game& game) {
    game.RestartWith([](World::Builder& world) {
        Staff(world, Sawmill);
        world.Buildings =
            Replacing(world.Buildings, With(world.FindBuilding("counter"), &Building::State, BuildingState::Idle));
    });
}

// Returns once the wood has left the character's hands, which can be before the input has counted
// it. A test that needs the exact stock waits for that separately.
void Deliver(Game& game, int wood) {
    Give(game, Wood, wood);
    game.WalkTo("sawmill-append-sink");
    game.WaitUntil([&] { return game.Held(Wood) == 0; });
}

TEST(Factory, MakesWhatFittedIntoTheTimeAwayAndGoesOnWithTheRest) {
    Game game{Workshop{}};
    MakeActive(game);
    EXPECT_EQ(Inputs(game), "") << "nothing is delivered yet";
    EXPECT_EQ(Planks(game), 0);

    // Enough for four planks with one log over, which gives the checks below both a running plank
    // and a remainder.
    Deliver(game, 9);
    EXPECT_TRUE(game.IsVisible("FactoryPanel/Bar"));
    ASSERT_TRUE(Product(game)) << "two logs start a plank";
    game.WaitUntil([&] { return Inputs(game) == "wood:9"; });
    KeepShot(game, "factory.png");
    EXPECT_EQ(game.TextOf("FactoryPanel/Stock/Wood/Amount"), "9");

    // Closed for 35 s after the plank was started.
    const DateTime startedAt = Product(game)->StartedAt;
    game.Quit();
    // The absence is counted from the plank's start, not from now: if the plank has already run
    // for 2 s, the game is left for 33 s.
    game.LeaveFor(startedAt.AddSeconds(35) - game.Clock().UtcNow());
    game.Start();
    // 35 s hold three whole planks and half of a fourth. The three used 6 of the 9 wood, and the 2
    // for the running one are still in stock, hence 3 and not 1.
    EXPECT_EQ(Planks(game), 3);
    EXPECT_EQ(Inputs(game), "wood:3");
    ASSERT_TRUE(Product(game));
    // The fourth plank counts from the end of the third, 30 s after the first start, so 5 s of it
    // have passed on loading.
    EXPECT_NEAR(game.Resolve<IVirtualTimeService>().Since(Product(game)->StartedAt).TotalSeconds(), 5, 0.5);
    game.Step();
    EXPECT_NEAR(Bar(), 0.5f, 0.05f);
    EXPECT_EQ(game.TextOf("PileAmount/Amount"), "3");
    EXPECT_EQ(game.TextOf("FactoryPanel/Stock/Wood/Amount"), "3");

    // The fourth plank ends the time that the third began, and one log cannot start a fifth.
    game.Wait(5.2);
    // The wait outlasts the remaining 5 s by 0.2 s. Only now does this plank's wood go: 3 - 2 = 1.
    EXPECT_EQ(Planks(game), 4);
    EXPECT_EQ(Inputs(game), "wood:1");
    EXPECT_FALSE(Product(game));
    EXPECT_EQ(Bar(), 0);
}

/// The sawmill at work on what was delivered, and the game then left for that long behind another app.
void LeaveWhileItWorks(Game& game, int delivered, double seconds) {
    // The restart has to come before the delivery, which needs the open input. A failed assertion
    // below ends only this helper, and the calling test would go on without the absence.
    MakeActive(game);
    Deliver(game, delivered);
    ASSERT_TRUE(Product(game));
    game.LeaveFor(TimeSpan::FromSeconds(seconds));
}

TEST(Factory, AnOverdueProductIsMadeOnce) {
    Game game{Workshop{}};
    // Away for a minute, then goods flying into the counter make the sawmill look again, long before its timer ends.
    LeaveWhileItWorks(game, 2, 60);
    Give(game, Corn, 1);
    game.WalkTo("counter-append-sink");
    game.WaitUntil([&] { return game.Held(Corn) == 0; });
    // A minute has room for six planks, but 2 wood make just one.
    EXPECT_EQ(Made(game), 1);
    // Longer than a whole plank, so a timer left over from before the absence would have run out
    // by the next check.
    game.Wait(15);
    EXPECT_EQ(Made(game), 1);
    EXPECT_EQ(Inputs(game), "wood:0");
    EXPECT_THAT(game.Warnings(), Not(Contains(HasSubstr("No product running"))));
}

TEST(Factory, WhatWasMadeWhileThePlayerLookedAwayIsOnThePileOnTheirReturn) {
    Game game{Workshop{}};
    // Behind another app for half a minute: three planks' time.
    LeaveWhileItWorks(game, 6, 31);
    game.Step(2);
    EXPECT_EQ(Made(game), 3) << "at once, not a plank's time later";
    EXPECT_EQ(Inputs(game), "wood:0");
    game.Wait(12);
    EXPECT_EQ(Made(game), 3) << "and made once";
}

TEST(Factory, AnIdleFactoryKeepsItsGoodsUntilItsWorkerComes) {
    Game game{Workshop{}};
    game.RestartWith([](World::Builder& world) {
        Staff(world, Sawmill, BuildingState::Idle);
        world.Npc = {};
    });
    Deliver(game, 4);
    // Longer than one plank takes, so a sawmill that worked without its worker would show it here.
    game.Wait(12);
    EXPECT_EQ(Inputs(game), "wood:4");
    EXPECT_EQ(Planks(game), 0);

    // The 4 wood delivered before survive the restart; only the staffing changes.
    game.RestartWith([](World::Builder& world) { Staff(world, Sawmill); });
    EXPECT_TRUE(Product(game)) << "a worker who is there starts a plank at once";
    game.Wait(10.2);
    EXPECT_EQ(Planks(game), 1);
    EXPECT_TRUE(Product(game)) << "and the next";
}

TEST(Factory, WorksOnlyWhileAProductRunsAndItsWorkerIsThere) {
    Game game{Workshop{}};
    MakeActive(game);
    // Looks the animator up anew on each call, so nothing found before the restart below is used
    // after it.
    const auto isWorking = [&] {
        return game.FindInWorld("Sawmill")->Find("Built/Shell/Intact")->GetComponent<Animator>()->GetBool("Working");
    };
    EXPECT_FALSE(isWorking());
    Deliver(game, 2);
    EXPECT_TRUE(isWorking());
    game.Wait(10.2);
    EXPECT_FALSE(isWorking()) << "the plank is made and nothing is left for the next";

    // Away from the sawmill, the worker does not work it.
    game.RestartWith([](World::Builder& world) {
        world.Npc = {With(world.FindNpc("woodcutter"), &Npc::CurrentLocationId, std::string{"counter"})};
    });
    Deliver(game, 2);
    // The plank runs although the worker is elsewhere: his place decides the "Working" flag, not
    // whether a product is started.
    ASSERT_TRUE(Product(game));
    EXPECT_FALSE(isWorking());
}

TEST(Factory, NamesTheWorkerItWaitsFor) {
    Game game{Workshop{}};
    game.RestartWith([](World::Builder& world) {
        Staff(world, Sawmill, BuildingState::Idle);
        // The worker is in the world but frozen, so there is a name to show while the building
        // still waits for him.
        world.Npc = {With(world.FindNpc("woodcutter"), &Npc::State, NpcState::Frozen)};
    });
    EXPECT_EQ(game.State()->FindBuilding(Sawmill)->State, BuildingState::Idle);
    game.WalkTo("Sawmill/Entrance");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("NoWorkerHint/Name"), "Woodcutter");
    game.WalkTo(Vector3{-4, 0, -8});
    game.Wait(0.5);
    EXPECT_FALSE(game.IsVisible("NoWorkerHint/Name"));
}

TEST(Factory, GetsItsRecordsAndAWholePanelWhenItIsBuilt) {
    Game game{Workshop{}};
    EXPECT_FALSE(game.State()->FindSink("sawmill-append-sink")) << "nothing while its plot is locked";
    // The character stays on this spot for the panel checks further down, so what changes between
    // them is the plot and not the distance.
    game.WalkTo(Vector3{-4, 0, -1});
    EXPECT_FALSE(game.IsVisible("FactoryPanel/Bar"));

    const Shared<Building> plot = game.State()->FindBuilding(Sawmill);
    // Goes through the store without a restart, so the records and the panel have to appear during
    // play and not on loading.
    game.Store().Dispatch(BuildingUpdated{With(plot, &Building::State, BuildingState::Idle)});
    game.Wait(0.5);
    EXPECT_TRUE(Any(game.State()->Factories, HasId(Sawmill)));
    EXPECT_EQ(game.State()->FindSink("sawmill-append-sink")->Type, SinkType::Factory);
    // The new pile already names its good with an amount of zero, which Planks would read as 0 and
    // not as -1.
    EXPECT_EQ(TextOf({game.State()->FindSource("sawmill-source")->Value}), "plank:0");
    EXPECT_EQ(game.TextOf("FactoryPanel/From/Wood/Amount"), "2");
    EXPECT_EQ(game.TextOf("FactoryPanel/To/Plank/Amount"), "1");
    EXPECT_EQ(game.TextOf("FactoryPanel/Stock/Wood/Amount"), "0");
}

TEST(Factory, AFullInputReadsFull) {
    Game game{Workshop{}};
    MakeActive(game);
    // Copies the present record and changes only its contents. 20 is all that the input holds, so
    // the panel shows a word in place of the number.
    Sink::Builder full{*game.State()->FindSink("sawmill-append-sink")};
    full.Current = Goods("wood:20");
    game.Store().Dispatch(SinkUpdated{full.Build()});
    game.WalkTo(Vector3{-4, 0, -1});
    EXPECT_EQ(game.TextOf("FactoryPanel/Stock/Wood/Amount"), "Full");
    EXPECT_EQ(game.TextOf("FactoryPanel/From/Wood/Amount"), "2");
    EXPECT_EQ(game.TextOf("FactoryPanel/To/Plank/Amount"), "1");
}

TEST(Factory, WithoutItsRowItWarnsOnceAndMakesNothing) {
    Game game{Workshop{.Config = R"({"factories": {"values": []}})"}};
    MakeActive(game);
    game.Wait(2);
    // Checked first because Product is null for a missing record too. The record is there, and
    // only the product and the sink are absent.
    EXPECT_TRUE(Any(game.State()->Factories, HasId(Sawmill)));
    EXPECT_FALSE(Product(game));
    EXPECT_FALSE(game.State()->FindSink("sawmill-append-sink"));
    EXPECT_EQ(CountIf(game.Warnings(),
                      [](const std::string& line) { return line.find("No value for factory") != std::string::npos; }),
              1);
}

/// Home's sawmill stands among its neighbours on the lane in front of the plots, which the ways from the northern wood
/// and from the fire to the sled follow.
TEST(Factory, HomesSawmillTakesWoodOnlyFromAPlayerWhoStepsUpToIt) {
    Game game{Tuned()};
    const auto standing = [](World::Builder& world, Vector3 at) {
        Stand(world, {Standing("smithy", BuildingType::Smithy), Standing("dormitory-1", BuildingType::Dormitory),
                      Standing("counter", BuildingType::Counter), Standing("sawmill", BuildingType::Sawmill),
                      Standing("hunters-lodge", BuildingType::HuntersLodge),
                      Standing("corn-emitter", BuildingType::CornEmitter), Standing("dogsled", BuildingType::DogSled),
                      Standing("potions-factory", BuildingType::PotionsFactory)});
        // An empty input each time, which takes whatever touches it.
        world.Sinks = world.Sinks.Without(HasId("sawmill-append-sink"));
        world.Factories = world.Factories.Without(HasId(Sawmill));
        Character::Builder character{*world.Character};
        character.Position = AsPoint3(at);
        // Twice what the input holds, so the character has wood to lose on every way.
        character.Collectables = {Collectable::Of(Wood, 40)};
        world.Character = character.Build();
    };
    const Vector3 sled{41, 0, -5.4f};
    const std::vector<std::pair<Vector3, Vector3>> ways = {{{6, 0, 12}, sled},
                                                           {sled, {6, 0, 12}},
                                                           {{-6, 0, 12}, sled},
                                                           {sled, {0, 0, 11}},
                                                           {{13.6f, 0, 2}, sled},
                                                           {{0, 0, -3}, sled},
                                                           {{0, 0, -3}, {29.2f, 0, 17.4f}}};
    for (const auto& [from, to] : ways) {
        // Each way starts from a new restart with an empty input, so wood taken on one cannot be
        // blamed on another.
        game.RestartWith([&](World::Builder& world) { standing(world, from); });
        game.WalkTo(to, {.Within = 0.8f});
        EXPECT_EQ(Inputs(game), "") << "on the way from " << from.X << "," << from.Z << " to " << to.X << "," << to.Z;
    }
    // The counterpart of the ways above, which an input that never takes wood would pass as well.
    game.WalkTo("sawmill-append-sink", {.Within = 0.3f});
    game.WaitUntil([&] { return Inputs(game) != ""; }, 3);
}

}  // namespace
}  // namespace Borea
