/*
 * Fixes the arithmetic and the classification of collectables: single amounts, bags of several
 * kinds, prices, splitting and random draws. Bags are compared through their written text, which
 * shows the order of the kinds as well as the amounts, and entries that stand at zero.
 */
#include <gtest/gtest.h>

#include "base/Sequences.h"
#include "model/collectables/CollectableValues.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/collectables/RangeCollectable.h"

namespace Borea {
namespace {

using enum CollectableType;

std::string TextOf(const CompositeCollectable& bag) {
    return CollectablesConverter::Write(bag.Collectables());
}

TEST(Collectable, SavedNumbersOfTheKindsAreFixed) {
    // A new kind changes this count. The numbers below must stay, since saves hold them.
    EXPECT_EQ(EnumValues<CollectableType>().size(), 84u);
    const auto lastOfEachFamily = {PotionSpeed, Aquatic, Fish, FishingNet, GateIronKey, ColorfulTambourine};
    EXPECT_EQ(Map(lastOfEachFamily, [](auto type) { return static_cast<int>(type); }),
              (std::vector{1004, 2022, 3009, 4016, 5002, 6024}));
}

TEST(Collectable, EqualityCountsTheAmountButTheSameObjectiveDoesNot) {
    const Collectable five{Wood, 5};
    EXPECT_TRUE(Equals(Share(five), Collectable::Of(Wood, 5)));
    EXPECT_FALSE(five.Equals({Wood, 1}));
    EXPECT_TRUE(five.IsSameObjective(Collectable{Wood, 1}));
    EXPECT_FALSE(five.IsSameObjective(Collectable{Stone, 5}));
    // The sum keeps the left kind and adds the bare amounts, 5 + 3, although the right one is
    // stone.
    EXPECT_EQ((five + Collectable{Stone, 3}).ToString(), "Wood=8");
    EXPECT_TRUE(five > Collectable(Wood, 4));
    EXPECT_THROW(five.CompareTo({Stone, 3}), InvalidOperationError);
}

TEST(Collectable, BagArithmetic) {
    const CompositeCollectable wood{{Wood, 3}};
    // A repeated kind keeps its first place but takes its last amount: 5, not 1 + 5.
    EXPECT_EQ(TextOf({{Wood, 1}, {Stone, 2}, {Wood, 5}}), "wood:5,stone:2");
    // Decreasing stops at zero and adds no entry for a kind that the bag lacks.
    EXPECT_EQ(TextOf(wood.Decrease(Wood, 5).Decrease(Stone, 1)), "wood:0");
    // Increasing has no such floor, 3 - 4 gives -1, and it does add the missing kind, even with 0.
    EXPECT_EQ(TextOf(wood.Increase(Wood, -4).Increase(Stone, 0)), "wood:-1,stone:0");
    // 3 + INT_MAX would overflow an int; the amount reads back as the largest int instead.
    EXPECT_EQ(wood.Increase(Wood, INT_MAX).Safe(Wood), INT_MAX);

    const CompositeCollectable other{{Stone, 2}, {Wood, 1}};
    // Over whole bags the differences have no sign: stone, 0 against 2, gives 2. For one kind it
    // is the other bag less this one, 1 - 3.
    EXPECT_EQ(TextOf(wood.Diff(other)), "wood:2,stone:2");
    EXPECT_EQ(wood.Diff(other, Wood), -2);
    EXPECT_TRUE(wood.Enough({{Wood, 3}, {Stone, 0}}));
    EXPECT_FALSE(wood.Enough({{Wood, 4}}));
    EXPECT_FALSE(wood.Enough(other));
}

TEST(Collectable, HardPricesRoundUpInSinglePrecision) {
    // In double precision 0.1f * 30 lies just above 3 and would round up to 4.
    EXPECT_EQ(RequiredHard({.HardRate = 0.1f}, 30), 3);
    EXPECT_EQ(RequiredHard({.HardRate = 0.1f}, 25), 3);
    // Even a free rate costs 1.
    EXPECT_EQ(RequiredHard({.HardRate = 0}, 25), 1);
}

TEST(Collectable, SplitsIntoPieces) {
    EXPECT_EQ(CollectablesConverter::Write(AsByN({Wood, 7}, 3)), "wood:3,wood:3,wood:1");
    EXPECT_EQ(AsByN({Wood, 6}, 3).Count(), 2);
    EXPECT_TRUE(AsOneByOne({Wood, -2}).empty());
}

TEST(Collectable, RulesAboutKinds) {
    EXPECT_EQ(SubTypeOf(Jute), Rope);
    EXPECT_EQ(SubTypeOf(Berry), None);
    EXPECT_EQ(SubType(WaterBucket), CollectableType::Aufeis);
    EXPECT_FALSE(IsFromTrader(FishingNet));
    EXPECT_EQ(AsInventoryType(None), InventoryType::Character);
    EXPECT_EQ(AsInventoryType(PotionSpeed), InventoryType::World);
    EXPECT_EQ(AsObjectType(Collectable::Of(Skin, 1)), ObjectType::Collectable);
    EXPECT_EQ(AsObjectType(Collectable::Of(Wood, 1)), ObjectType::Hurdle);
}

TEST(Collectable, DrawsIncludeBothBounds) {
    std::set<int> drawn;
    // With 200 even draws from three values, missing one of them is practically impossible.
    for (int i = 0; i < 200; ++i) drawn.insert(RangeCollectable{Coal, 2, 4}.GenerateRandomCollectable()->Amount);
    EXPECT_EQ(drawn, Range(2, 4).AsHashSet());
}

}  // namespace
}  // namespace Borea
