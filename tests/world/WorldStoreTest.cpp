/*
 * Dispatches actions to the world's store and checks the state, the warnings and the pushes to
 * subscribers that follow. A test fills the rig's draft first, and the store starts from that
 * draft. Tests that use the store or State before their first Dispatch call Open themselves; the
 * others leave it to Dispatch. An action that cannot be applied has to leave the state equal to
 * the one before it.
 */
#include "support/WorldRig.h"
#include "world/store/ReducerRegistry.h"

namespace Borea {
namespace {

using namespace testing;

using WorldStoreTest = WorldRig;

// A record with nothing but its id set; the other fields keep their defaults, which is enough
// where only presence and order matter.
template <class T>
Shared<T> Named(std::string id) {
    T record;
    record.Id = std::move(id);
    return Share(record);
}

template <class T>
std::string IdsOf(const List<T>& records) {
    return Join(Map(records, &T::Id), ",");
}

TEST_F(WorldStoreTest, EveryActionButOneHasItsReducer) {
    // Has to be changed along with each reducer that is added or removed.
    EXPECT_EQ(ReducerRegistry::All().Count(), 81u);
    Open();
    int pushes = 0;
    const auto subscription = store->States().Subscribe([&] { ++pushes; });
    Dispatch(ObstacleForceUpdated{});
    EXPECT_THAT(logger.Lines, ElementsAre("[World]: Reducer not found for action type: obstacleForceUpdated"));
    EXPECT_EQ(pushes, 1);
    Dispatch(SinkUnlocked{"missing"});
    // There is no sink called missing, so the state stays the same, yet the subscribers are told
    // once more.
    EXPECT_EQ(pushes, 2);
}

TEST_F(WorldStoreTest, NobodyHearsAnOlderWorldAfterANestedDispatch) {
    Open();
    // The size check ends the recursion: the nested dispatch makes it two signs, so the listener
    // does not dispatch again.
    const auto first = store->States().Subscribe([&](const Shared<World>& world) {
        if (world->Signs.size() == 1) Dispatch(SignUpdated{"nested"});
    });
    std::vector<std::string> heard;
    const auto second =
        store->States().Subscribe([&](const Shared<World>& world) { heard.push_back(IdsOf(world->Signs)); });
    Dispatch(SignUpdated{"outer"});
    // The first listener dispatches while the world with only outer is being handed round. The
    // second must not get that world at all, and the last one it hears has both signs.
    EXPECT_THAT(heard, Not(testing::Contains("outer")));
    EXPECT_EQ(heard.back(), "outer,nested");
}

TEST_F(WorldStoreTest, AReducerThatThrowsChangesNothing) {
    draft.Buildings = {Named<Building>("smithy")};
    draft.Npc = {Named<Npc>("smith")};
    Open();
    const auto before = State();
    // The first part names a building that exists, and the second fails on a state that is not
    // known. The change to the building must not remain when the event as a whole fails.
    EXPECT_THROW(Dispatch(EventApplied{Share(EventValue{.ValuesString = "building:smithy,npc:smith:dancing"})}),
                 FormatError);
    EXPECT_EQ(State(), before);
}

TEST_F(WorldStoreTest, ASecondAddIsSkippedWithAWarning) {
    // The cases share one world, so their order matters: SinkCompleted finds the sink that
    // SinkAdded put there. The id a may repeat because each kind of record is looked up apart. The
    // texts are compared exactly, with their uneven spacing and punctuation.
    const std::pair<IAction, std::string> cases[] = {
        {ObstacleAdded{Named<Obstacle>("a")}, "[AddObstacleReducer]: Obstacle already exists: a. Skip."},
        {HurdleAdded{Named<Hurdle>("a")}, "[Hurdles] Hurdle already  a exists. Skipping..."},
        {EmitterAdded{Named<Emitter>("a")}, "[AddEmitterReducer] Emitter already  a exists. Skipping..."},
        {AufeisAdded{Named<Aufeis>("a"), {Named<AufeisHurdle>("b")}},
         "[AddAufeisReducer] Aufeis already  a exists. Skipping..."},
        {HoleAdded{Named<Hole>("a")}, "[HoleAddedReducer] Hole already  a exists. Skipping..."},
        {SourceAdded{Named<Source>("a")}, "[AddSourceReducer]: Source already exists: a. Skip."},
        {SinkAdded{Named<Sink>("a")}, "[AddSinkReducer]: Sink already exists: a. Skip."},
        {SinkCompleted{"a"}, "[Sink]: Sink a is already completed. Skipping..."},
        {BuildingAdded{Named<Building>("a")}, "[AddBuildingReducer]: Building a already exists. Skipping..."},
        {FactoryAdded{Named<Factory>("a")}, "[AddFactoryReducer]: Factory already unlocked: a. Skip."},
        {DormitoryAdded{Named<Dormitory>("a")}, "[AddDormitoryReducer]: Dormitory already unlocked: a. Skip."},
        {ActivityStarted{ActivityType::Bow, "a"}, "[Activities]: Activity of Bow is already started. Skipping..."},
        {ToolAdded{ToolType::Pickaxe, 1}, "[AddToolReducer]: Tool already exists: Pickaxe. Skip."},
        {NpcAdded{Named<Npc>("a")}, "[Npc] Npc already  a exists. Skipping..."},
        {TraderItemAdded{Named<TradeItem>("a"), Named<TraderValue>("a")},
         "[AddTraderItemReducer]: Item already exists: a. Skip."},
        {EnemyAreaAdded{"a"}, "[AddEnemyAreaReducer] Emitter area a already exists. Skipping..."},
    };
    for (const auto& [action, warning] : cases) {
        // Cleared before the first of the two dispatches, so the single warning expected also
        // shows that the first one raised none.
        logger.Lines.clear();
        Dispatch(action);
        const auto added = State();
        Dispatch(action);
        EXPECT_EQ(State(), added) << action.Type();
        EXPECT_THAT(logger.Lines, ElementsAre(warning));
    }
    // Over all the cases the tool is reported once: the skipped second add sends nothing.
    EXPECT_THAT(analytics.Lines, ElementsAre("toolTaken"));
}

TEST_F(WorldStoreTest, AChangeOfSomethingMissingIsSkippedWithAWarning) {
    // Run against a fresh world that has none of these records. Actions with empty braces lack
    // even an id, and they too must warn and not throw.
    const IAction cases[] = {
        HurdleRemoved{"a"},
        EmitterUpdated{Named<Emitter>("a")},
        AufeisUpdated{Named<Aufeis>("a"), {Named<AufeisHurdle>("b")}},
        HoleUpdated{Named<Hole>("a")},
        SinkUnlocked{"a"},
        SinkRemoved{Named<Sink>("a")},
        BuildingUpdated{Named<Building>("a")},
        FactoryUpdated{Named<Factory>("a")},
        FactoryProductCompleted{"a"},
        DormitoryUpdated{Named<Dormitory>("a")},
        DormitoryProductCompleted{"a"},
        ActivityUpdated{Named<Activity>("a")},
        ActivityCompleted{ActivityType::Bow},
        NpcBuildingUpdated{"a"},
        TrainRideStarted{"a"},
        TrainRideFinished{},
        TrainUpdate{},
        CollectionItemAdded{},
        EnemyRemoved{"a"},
        EnemyDamageUpdated{"a"},
        EnemyStateUpdated{"a"},
        EnemyPoiseUpdated{"a"},
        EnemyAreaRemoved{"a"},
        EnemyAreaUpdated{"a"},
        ExpeditionCompleted{},
    };
    Open();
    const auto before = State();
    for (const IAction& action : cases) {
        logger.Lines.clear();
        Dispatch(action);
        EXPECT_EQ(State(), before) << action.Type();
        // Exactly one line for each action: a silent skip fails here just as a double warning
        // does.
        EXPECT_THAT(logger.Lines, SizeIs(1)) << action.Type();
    }
}

TEST_F(WorldStoreTest, ListsKeepTheirOrderAndWhatIsUntouchedStaysShared) {
    draft.Hurdles = {Named<Hurdle>("pine")};
    draft.AufeisHurdles = {Named<AufeisHurdle>("a"), Named<AufeisHurdle>("b")};
    draft.Signs = {Named<Sign>("north"), Named<Sign>("south")};
    // An updated hurdle of this kind goes to the end of its list, so a,b becomes b,a. The sign
    // updated next keeps its place.
    Dispatch(AufeisHurdleUpdated{{Named<AufeisHurdle>("a")}});
    Dispatch(SignUpdated{"north", true});
    Dispatch(CollectablesSortingUpdated{{CollectableType::Wood, CollectableType::Stone, CollectableType::Iron}});
    Dispatch(CollectablesSortingUpdated{{CollectableType::Wood}});
    for (const auto city : {LocalityType::Home, LocalityType::Varada, LocalityType::Home})
        Dispatch(CityMarkedUpdated{city});

    EXPECT_EQ(IdsOf(State()->AufeisHurdles), "b,a");
    EXPECT_EQ(IdsOf(State()->Signs), "north,south");
    EXPECT_TRUE(State()->Signs[0]->Available);
    // The order expected is that of moving each type to the front in turn: Wood, Stone, Iron
    // leaves Iron, Stone, Wood, and Wood once more gives Wood, Iron, Stone.
    EXPECT_THAT(State()->Character->CollectablesSorting,
                ElementsAre(CollectableType::Wood, CollectableType::Iron, CollectableType::Stone));
    // Home is marked twice but listed once, in its first place.
    EXPECT_THAT(State()->LocalitiesMarked, ElementsAre(LocalityType::Home, LocalityType::Varada));
    // No action above touched the hurdles, so the list must still equal the one in the draft.
    EXPECT_TRUE(State()->Hurdles == draft.Hurdles);
}

TEST_F(WorldStoreTest, OnlyAMoveFromSomewherePlacesTheCharacter) {
    Dispatch(PositionUpdated{{1, 0, 2}});
    // A change from None carries a position too, but it is ignored and the character stays at 1,
    // 0, 2. The change from Home below does apply it.
    Dispatch(CityChanged{{LocalityType::None, LocalityType::Home, {5, 0, 5}}});
    EXPECT_EQ(State()->Character->Position, (Point3{1, 0, 2}));
    Dispatch(CityChanged{{LocalityType::Home, LocalityType::Varada, {5, 0, 5}}});
    EXPECT_EQ(State()->Character->Position, (Point3{5, 0, 5}));
    EXPECT_EQ(State()->Locality, LocalityType::Varada);
}

TEST_F(WorldStoreTest, TheTrainRunsOneRideAtATime) {
    Dispatch(TrainRidesUnlock{});
    Dispatch(TrainRideStarted{"first", 0, Goods("coal:2")});
    Dispatch(TrainRideStarted{"second"});
    // Unlocking again during a ride must not reset the train, so the first ride is still there
    // below.
    Dispatch(TrainRidesUnlock{});
    EXPECT_EQ(State()->Train->TrainRide->Id, "first");
    // The action carries no start time; it is taken from the rig's clock.
    EXPECT_EQ(State()->Train->TrainRide->StartedAt, time.Current());
    // The id differs from that of the running ride, which ends all the same, and the index goes
    // from 0 to 1.
    Dispatch(TrainRideFinished{"any"});
    EXPECT_FALSE(State()->Train->TrainRide);
    EXPECT_EQ(State()->Train->CurrentRideIndex, 1);
}

}  // namespace
}  // namespace Borea
