/*
 * Fixes the exact numbers drawn from given seeds, then checks that one reseed governs ids, GUIDs
 * and shared draws alike, and that integer ranges leave out their end.
 */
#include "base/Random.h"

#include <gmock/gmock.h>

#include <set>

#include "base/Guid.h"

namespace Base {
namespace {

// Saved worlds hold ids made from these draws.
TEST(Random, DrawsOfASeedNeverChange) {
    Random zero{0};
    EXPECT_EQ(zero.Next(), 1'559'595'546);
    EXPECT_EQ(zero.Next(), 1'755'192'844);
    EXPECT_EQ(Random{-42}.Next(), 1'434'747'710);
    // INT_MIN has no positive counterpart in an int, so it shares the draws of INT_MAX.
    EXPECT_EQ(Unique::UnsafeId(8, INT_MIN), Unique::UnsafeId(8, INT_MAX));
    EXPECT_EQ(Unique::UnsafeId(2, 0), "jo");
}

TEST(Random, OneSeedFixesEverythingUnseeded) {
    const auto play = [](std::uint64_t seed) {
        RandomSource::Current().Reseed(seed);
        // Braces evaluate from left to right, so the three draws take their numbers in a fixed
        // order.
        return std::tuple{Guid::NewGuid().ToString(), Unique::UnsafeId(8), SharedRandom::Value()};
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
    // The fixed 4 and the digit from 8 to b mark a random GUID of version 4.
    EXPECT_THAT(std::get<0>(play(3)),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Random, SharedIntegerRangesExcludeTheirEnd) {
    RandomSource::Current().Reseed(1);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(SharedRandom::Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its start.
    EXPECT_EQ(SharedRandom::Range(5, 5), 5);
    // The width of this range does not fit in an int.
    EXPECT_LT(SharedRandom::Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace Base
