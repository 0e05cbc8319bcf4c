#include <gmock/gmock.h>

#include "activities/fishing/PierUnloading.h"

namespace Borea {
namespace {

struct Stay {
    int Units;
    float Multiplier;
    int Pier;
    int Max;
    int Fish;
    bool Locks;
};

TEST(PierUnloading, AStayLandsWhatTheCatchIsWorthUpToWhatThePierHolds) {
    const Stay stays[] = {
        {9, 2, 3, 5, 2, true},                               // the pier fills before the boat is empty
        {1, 2, 0, 5, 0, false},                              // less than one fish aboard
        {10, 2.5f, 0, 60, 4, false}, {6, 1, 5, 5, 0, true},  // a full pier
        {4, 1, 2, 5, 3, true},                               // it fills with one unit left aboard
        {3, 1, 2, 5, 3, false},                              // it fills as the boat empties
        {0, 1, 0, 5, 0, false},
    };
    for (const Stay& stay : stays) {
        const PierUnloading::Plan plan = PierUnloading::PlanOf(stay.Units, stay.Multiplier, stay.Pier, stay.Max);
        EXPECT_EQ(plan.Fish, stay.Fish) << stay.Units << " units, " << stay.Multiplier << " a fish, " << stay.Pier;
        EXPECT_EQ(plan.Locks, stay.Locks) << stay.Units << " units, " << stay.Multiplier << " a fish, " << stay.Pier;
    }
}

TEST(PierUnloading, AFishTakesEveryPartOfItsMultipleButNoMoreThanIsAboard) {
    EXPECT_EQ(PierUnloading::UnitsOfFish(1, 5), 1);
    EXPECT_EQ(PierUnloading::UnitsOfFish(2, 5), 2);
    EXPECT_EQ(PierUnloading::UnitsOfFish(2.5f, 10), 3);
    EXPECT_EQ(PierUnloading::UnitsOfFish(2.5f, 1), 1) << "the last fish of ten units at 2.5";
    EXPECT_EQ(PierUnloading::UnitsOfFish(2, 0), 0);
}

}  // namespace
}  // namespace Borea
