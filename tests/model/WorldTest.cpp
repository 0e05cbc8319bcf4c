/*
 * Builds worlds and single records in memory, without a running game, and pins down how they are
 * looked up, counted, compared and parsed. The world cases fill the lists of a World::Builder and
 * query either the builder itself or the world that Build returns. Goods are written as text such
 * as "wood:1" and turned back into text for the checks, so that amounts and their order are
 * compared together.
 */
#include "model/world/World.h"

#include <gtest/gtest.h>

#include "model/actions/Actions.h"
#include "model/actions/Reducer.h"
#include "model/buildings/BuildingValue.h"
#include "model/serialize/JsonSerializeServices.h"

namespace Borea {
namespace {

using enum CollectableType;

Shared<Hurdle> HurdleWith(std::string id, int health) {
    return Share(Hurdle{.Id = std::move(id), .LatestHealth = health});
}

List<Collectable> Amounts(std::string_view text) {
    return CollectablesConverter::Read(text);
}

// Changes a copy and shares both records afresh, so the two pointers given to Equals differ and
// the answer has to come from comparing the members. Members that the change leaves alone still
// hold the same lists and shared objects in both.
template <class T>
bool StaysEqual(const T& record, auto change) {
    T next = record;
    change(next);
    return Equals(Share(record), Share(next));
}

TEST(World, TheIndexFollowsItsListAndTheLastOfAnIdWins) {
    World::Builder builder;
    builder.Hurdles = {HurdleWith("a", 1), HurdleWith("b", 2), HurdleWith("a", 3)};
    const auto first = builder.Build();
    // The id "a" stands at places 0 and 2, with health 1 and 3; the later one is found.
    EXPECT_EQ(first->FindHurdle("a")->LatestHealth, 3);
    EXPECT_EQ(World::Builder{*first}.Build()->Hurdles, first->Hurdles);

    World::Builder next{*first};
    next.Hurdles = first->Hurdles.WithAt(1, HurdleWith("b", 9));
    // The builder finds the new record before Build is called, so its lookup must follow a list
    // assigned after the builder was made.
    EXPECT_EQ(next.FindHurdle("b")->LatestHealth, 9);
    EXPECT_EQ(next.Build()->FindHurdle("b")->LatestHealth, 9);

    // Place 2 held the later "a". With "c" there, the lookup has to fall back to the "a" at place
    // 0, whose health is 1.
    next.Hurdles = first->Hurdles.WithAt(2, HurdleWith("c", 4));
    EXPECT_EQ(next.Build()->FindHurdle("a")->LatestHealth, 1);
    EXPECT_EQ(next.Build()->FindHurdle("c")->LatestHealth, 4);
    EXPECT_FALSE(first->FindHurdle("c"));
}

TEST(World, FindByIdChecksTheKindAndTheRecordType) {
    World::Builder builder;
    builder.AufeisHurdles = {Share(AufeisHurdle{.Id = "ice"})};
    const auto world = builder.Build();
    EXPECT_EQ(world->FindById<AufeisHurdle>(ObjectType::Aufeis, "ice"), world->AufeisHurdles[0]);
    // No record has the id "water", so the result is empty although Npc is the wrong type for this
    // kind. The type is checked against a record that was found, as the next line shows.
    EXPECT_FALSE(world->FindById<Npc>(ObjectType::Aufeis, "water"));
    EXPECT_THROW(world->FindById<Npc>(ObjectType::Aufeis, "ice"), InvalidCastError);
    // The kind and the type agree here, yet sinks cannot be looked up this way: the kind itself is
    // refused.
    EXPECT_THROW(world->FindById<Sink>(ObjectType::Sink, "ice"), NotSupportedError);
}

TEST(World, InventoriesAndSettlerCounts) {
    World::Builder world;
    // No character has been set yet, and its inventory must still be present.
    EXPECT_TRUE(InventorySafe(world, InventoryType::Character).IsPresent());
    world.Collectables = Amounts("soft:5,wood:1");
    world.Character = Share(Character{.Collectables = Amounts("wood:2")});
    EXPECT_EQ(CollectablesConverter::Write(CombinedInventory(world).Collectables()), "soft:5,wood:3");

    const auto settler = [](NpcType type, NpcState state, LocalityType locality = LocalityType::Home) {
        return Share(Npc{.Type = type, .State = state, .Locality = locality});
    };
    // The five differ in type, state and locality. Two count as available, and one of these drops
    // out when it must also be visible.
    world.Npc = {settler(NpcType::Smith, NpcState::Idle), settler(NpcType::Cook, NpcState::Hidden),
                 settler(NpcType::Dog, NpcState::Delivered), settler(NpcType::Traveller, NpcState::Idle),
                 settler(NpcType::Villager, NpcState::Idle, LocalityType::Varada)};
    EXPECT_EQ(AvailableNpcCount(world), 2);
    EXPECT_EQ(AvailableAndVisibleNpcCount(world), 1);
}

TEST(World, WhatCountsAsAChange) {
    const auto inside = [] { return Share(BuildingIndex{"saloon", 1, true}); };
    // NAN is not equal to itself, so a plain comparison of the coordinates would report a change
    // in an untouched copy.
    const Sink sink{.Position = {NAN, 0, 0}, .Building = inside(), .Current = Amounts("wood:1")};
    EXPECT_TRUE(StaysEqual(sink, [](Sink&) {}));
    // The new list holds the same goods but is another list, and that alone counts as a change.
    // The building below behaves alike: inside() shares a new object on each call.
    EXPECT_FALSE(StaysEqual(sink, [](Sink& next) { next.Current = Amounts("wood:1"); }));
    EXPECT_FALSE(StaysEqual(sink, [&](Sink& next) { next.Building = inside(); }));

    const Source source{.Value = Collectable::Of(Wood, 1)};
    EXPECT_TRUE(StaysEqual(source, [](Source& next) { next.Value = Collectable::Of(Wood, 1); }));
    // A position that was never set differs from one set to zero.
    EXPECT_FALSE(StaysEqual(source, [](Source& next) { next.LastUpdatePosition = Point3::Zero; }));

    const Npc npc{.Order = Share(NpcOrderIndex{})};
    // The building of an Npc takes no part in the comparison, unlike that of a Sink.
    EXPECT_TRUE(StaysEqual(npc, [&](Npc& next) { next.Building = inside(); }));
    EXPECT_FALSE(StaysEqual(npc, [](Npc& next) { next.Order = Share(NpcOrderIndex{}); }));

    const Building building{.NpcIndices = {Share(NpcIndex{1})}};
    // These indices are compared by content, so an equal list made anew is no change.
    EXPECT_TRUE(StaysEqual(building, [](Building& next) { next.NpcIndices = {Share(NpcIndex{1})}; }));
    EXPECT_FALSE(StaysEqual(Emitter{.Received = {"a"}}, [](Emitter& next) { next.Received = {"a"}; }));
    // Even an untouched copy of a Character counts as changed.
    EXPECT_FALSE(StaysEqual(Character{}, [](Character&) {}));
}

TEST(Sink, WhatIsLeftAndWhenItIsReady) {
    const auto none = List<Collectable>::Empty();
    // Null and empty lists differ here. With Current null, both wood entries are left as they
    // stand; with Current empty, the repeated wood shrinks to its last entry, 5. With both lists
    // null the sink is not ready, but an empty list on either side makes it so. Goods beyond the
    // need leave an entry of 0, as with 12 of 10.
    const struct {
        List<Collectable> Required, Current;
        const char* Left;
        bool Ready;
    } cases[] = {
        {Amounts("wood:10"), Amounts("stone:9,wood:4"), "wood:6", false},
        {Amounts("wood:10"), Amounts("wood:12"), "wood:0", true},
        {Amounts("wood:3,wood:5"), nullptr, "wood:3,wood:5", false},
        {Amounts("wood:3,wood:5"), none, "wood:5", false},
        {none, nullptr, "", true},
        {nullptr, nullptr, "", false},
        {nullptr, none, "", true},
    };
    for (const auto& [required, current, left, ready] : cases) {
        const Sink sink{.Required = required, .Current = current};
        EXPECT_EQ(CollectablesConverter::Write(sink.Left()), left);
        EXPECT_EQ(sink.Ready(), ready) << left;
    }
}

TEST(BuildingValue, StatesDefaultToActiveAndFailOnlyWhenRead) {
    EXPECT_FALSE(BuildingValue{}.StateValues().IsPresent());
    // Spaces are trimmed and case is ignored, and a number is read as the state's value, so 4
    // gives Broken. A missing or empty state means Active. The comma at the end yields one more
    // entry, with an empty quest id.
    const auto states = BuildingValue{.StateValuesText = " q1 , q2 : IDLE,q3:4,q4:,"}.StateValues();
    EXPECT_EQ(Join(states, " ", [](const auto& value) { return Format("{0}={1}", value->QuestId, value->State); }),
              "q1=Active q2=Idle q3=Broken q4=Active =Active");

    // Loading succeeds with a state that cannot be parsed; the error comes when the states are
    // asked for.
    const auto bad = Tarnis::ConverterJsonSerializeService{}.FromString<BuildingValue>(R"({"stateValues":"q:lit"})");
    EXPECT_THROW(bad->StateValues(), FormatError);
}

TEST(Reducer, TakesOnlyItsOwnAction) {
    // Every service throws when touched, so the case also shows that reducing needs none of them.
    struct NoContext final : IReducerContext {
        Tarnis::ILoggerService& Logger() const override { ThrowAbsent("logger"); }
        const Tarnis::ISerializeService& Serialize() const override { ThrowAbsent("serializer"); }
        Tarnis::IAnalyticsService& Analytics() const override { ThrowAbsent("analytics"); }
        const Properties& Props() const override { ThrowAbsent("properties"); }
        const ParamsWrapper& Params() const override { ThrowAbsent("configuration"); }
    };
    struct Feed final : Reducer<Hunger, HungerUpdated> {
        Shared<Hunger> Reduce(const Shared<Hunger>&, const HungerUpdated& action,
                              const IReducerContext&) const override {
            return Share(Hunger{.Value = action.Value});
        }
    };
    // The call goes through the interface, which accepts any action, so the check of the action's
    // type happens at run time. Binding to a const reference keeps the temporary Feed alive to the
    // end of the test.
    const IReducer<Hunger>& reducer = Feed{};
    EXPECT_EQ(reducer.Reduce(nullptr, HungerUpdated{0.5f}, NoContext{})->Value, 0.5f);
    EXPECT_THROW(reducer.Reduce(nullptr, HungerAdded{2}, NoContext{}), InvalidCastError);
}

}  // namespace
}  // namespace Borea
