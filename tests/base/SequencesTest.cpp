/*
 * Checks the sequence queries, the comparisons that tell absent lists from empty ones, random
 * picks and the order kept by OrderedMap. Piles makes new records on each call, so a test that
 * expects particular instances holds on to one list, while another calls it twice to get equal but
 * separate records.
 */
#include "base/Sequences.h"

#include <gmock/gmock.h>

#include "base/List.h"

namespace Base {
namespace {

using testing::ElementsAre;

struct Pile {
    std::string Kind;
    int Amount = 0;

    // Lets IndexOf and SequenceEqualSafe match separate instances with equal contents.
    bool Equals(const Pile& other) const { return Kind == other.Kind && Amount == other.Amount; }
};

List<Pile> Piles() {
    return {Share(Pile{"wood", 2}), Share(Pile{"iron", 1}), Share(Pile{"wood", 1})};
}

TEST(Sequences, QueriesRecordsByMember) {
    const List<Pile> piles = Piles();
    EXPECT_EQ(FirstOrDefault(piles, Where(&Pile::Kind, "wood")), piles[0]);
    EXPECT_EQ(LastOrDefault(piles, Where(&Pile::Kind, "wood")), piles[2]);
    // Gives the item after the match: iron is at 1, so the result is at 2.
    EXPECT_EQ(NextOrDefault(piles, Where(&Pile::Kind, "iron")), piles[2]);
    EXPECT_FALSE(FirstOrDefault(piles, Where(&Pile::Kind, "coal")));
    EXPECT_THROW(First(List<Pile>{}, Where(&Pile::Kind, "wood")), InvalidOperationError);
    EXPECT_EQ(Sum(Filter(piles, Where(&Pile::Kind, "wood")), &Pile::Amount), 3);
    EXPECT_EQ(IndexOf(piles, Share(Pile{"iron", 1})), 1);
}

TEST(Sequences, KeepsOrderAmongEquals) {
    const List<Pile> piles = Piles();
    // The amounts are 2, 1, 1. The two ones keep their order, and descending order treats ties the
    // same way.
    EXPECT_THAT(OrderBy(piles, &Pile::Amount), ElementsAre(piles[1], piles[2], piles[0]));
    EXPECT_THAT(OrderByDescending(piles, &Pile::Kind), ElementsAre(piles[0], piles[2], piles[1]));
    EXPECT_EQ(MaxBy(piles, &Pile::Kind), piles[0]);
    EXPECT_THAT(GroupBy(piles, &Pile::Kind).Keys(), ElementsAre("wood", "iron"));
    EXPECT_THAT(Take(Distinct(FlatMap(piles, &Pile::Kind)), 4), ElementsAre('w', 'o', 'd', 'i'));
    // Each key on the right removes one on the left: one of the two a's stays, and the second c
    // finds nothing to remove.
    EXPECT_THAT(SubtractKeys(std::string{"abac"}, std::string{"acc"}), ElementsAre('a', 'b'));
}

TEST(Sequences, AbsentIsNotEmpty) {
    EXPECT_TRUE(SequenceEqualSafe(Piles(), Piles()));
    EXPECT_FALSE(SequenceEqualSafe(List<int>{}, List<int>::Empty()));
    EXPECT_FALSE(NestedSequenceEqualSafe(std::vector{List<int>{}}, std::vector{List<int>::Empty()}));
    EXPECT_FALSE(IsLast(List<int>{}, 0));
    EXPECT_TRUE(IsLast(List<int>::Empty(), 0));
    // Starts at 17 and multiplies by 31 before adding each item: 17 * 31 + 1 = 528, then 528 * 31
    // + 2 = 16370. An absent inner list adds 0.
    EXPECT_EQ(HashCodeSafe(List<int>{1, 2}), 16370);
    EXPECT_EQ(NestedHashCodeSafe(std::vector{List<int>{}}), 17 * 31);
}

TEST(Sequences, RandomPicksDrawNoMoreThanTheyNeed) {
    Random used{0};
    EXPECT_EQ(PickRandom(std::vector{9}, used), 9);
    EXPECT_THAT(Shuffle(std::vector{0, 1, 2, 3, 4}, used, 2), ElementsAre(3, 4));
    // The pick and the shuffle of two together may use two draws; one more and the generators
    // would no longer agree.
    Random fresh{0};
    fresh.Next();
    fresh.Next();
    EXPECT_EQ(used.Next(), fresh.Next());
    EXPECT_THAT(Shuffle(std::vector{0, 1, 2}), testing::UnorderedElementsAre(0, 1, 2));
}

TEST(OrderedMap, KeysKeepTheirFirstPlace) {
    // The second b replaces the value but keeps the first place. Once removed, a returns at the
    // end, starting from 0.
    OrderedMap<std::string, int> map{{"b", 1}, {"a", 2}, {"c", 3}, {"b", 4}};
    EXPECT_TRUE(map.Remove("a"));
    map["a"] += 5;
    EXPECT_FALSE(map.TryAdd("c", 0));
    EXPECT_THAT(map, ElementsAre(testing::Pair("b", 4), testing::Pair("c", 3), testing::Pair("a", 5)));
    EXPECT_THROW(map.At("d"), OutOfRangeError);
}

}  // namespace
}  // namespace Base
