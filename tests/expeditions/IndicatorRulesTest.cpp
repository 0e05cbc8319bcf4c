/*
 * Checks the selection and geometry behind the pointers to off-screen targets, with plain members
 * and no running game. Grouping returns indices into the member list, and choosing returns indices
 * into the group list, so the expected numbers are positions and not ids. The remaining checks
 * cover whether a target may show, where its pointer lands and how the arrow turns.
 */
#include <gmock/gmock.h>

#include "expeditions/indicators/IndicatorRules.h"

namespace Borea {
namespace {

using IndicatorRules::Member;
using testing::ElementsAre;

Member Wolf(float x, float z, bool showable = true) {
    return {.Position = {x, 0, z}, .Icon = "Enemies/Wolf", .Available = true, .Showable = showable};
}

TEST(IndicatorRules, NearbyTargetsOfOneIconShareAPointer) {
    // Index 3 at (1, 11) is about 1.4 from index 0, well within the radius of 5. Index 4 stands
    // closer still but has another icon, so it gets its own group, and index 5 is destroyed and
    // lands in none.
    std::vector<Member> members{Wolf(0, 10), Wolf(2, 10), Wolf(20, 0), Wolf(1, 11)};
    members.push_back({.Position = {1, 0, 10}, .Icon = "Hurdles/stone", .Available = true, .Showable = true});
    members.push_back({.Position = {0, 0, 12}, .Icon = "Enemies/Wolf", .Destroyed = true});
    EXPECT_THAT(IndicatorRules::GroupByRadius(members, 5),
                ElementsAre(ElementsAre(0, 1, 3), ElementsAre(2), ElementsAre(4)));
}

TEST(IndicatorRules, OnlyTheNearestGroupsOfAnIconShowAndNoneWithAMemberOnScreen) {
    // From the origin the first three groups lie at 30, 10 and 20. Member 3 is not showable, which
    // rules out the whole of {3, 4} although member 4 is.
    const std::vector<Member> members{Wolf(0, 30), Wolf(0, 10), Wolf(0, 20), Wolf(10, 0, false), Wolf(10, 2)};
    const IndicatorRules::Groups groups{{0}, {1}, {2}, {3, 4}};
    EXPECT_THAT(IndicatorRules::ChooseShown(members, groups, {}, 1), ElementsAre(1));
    EXPECT_THAT(IndicatorRules::ChooseShown(members, groups, {}, 2), ElementsAre(1, 2))
        << "the group nearest of all has a wolf on screen";

    std::vector<Member> gone = members;
    gone[1].Available = false;
    EXPECT_THAT(IndicatorRules::ChooseShown(gone, groups, {}, 1), ElementsAre(2))
        << "a group without an available member goes last";
}

TEST(IndicatorRules, ShowOffScreenTargetsWithinTheDistance) {
    EXPECT_FALSE(IndicatorRules::IsShowable({0.5f, 0.5f, 3}, 2, 7)) << "on screen";
    // The limit is inclusive: a distance of 7 passes a limit of 7.
    EXPECT_TRUE(IndicatorRules::IsShowable({1.2f, 0.5f, 3}, 7, 7));
    EXPECT_FALSE(IndicatorRules::IsShowable({1.2f, 0.5f, 3}, 7.5f, 7)) << "too far";
    EXPECT_TRUE(IndicatorRules::IsShowable({0.5f, 0.5f, -1}, 2, 7)) << "behind the camera";
}

TEST(IndicatorRules, PointersKeepInsideTheAreaAndPointAlongTheGround) {
    // The rectangle is x, y, width and height, so it spans y 100 to 1900. The margin narrows that
    // to x 50 to 950 and y 160 to 1840, the values that the clamped points take.
    const Rect area{0, 100, 1000, 1800};
    const Vector2 margin{50, 60};
    EXPECT_EQ(IndicatorRules::Place({1500, 800, 5}, area, margin), (Vector2{950, 800}));
    EXPECT_EQ(IndicatorRules::Place({300, -400, 5}, area, margin), (Vector2{300, 160}));
    // Behind the camera the point is mirrored before it is kept in.
    EXPECT_EQ(IndicatorRules::Place({-300, -2000, -5}, area, margin), (Vector2{300, 1840}));

    EXPECT_EQ(IndicatorRules::Intersect({0, 0, 100, 100}, {50, 50, 100, 100}), (Rect{50, 50, 50, 50}));
    EXPECT_EQ(IndicatorRules::Intersect({0, 0, 100, 100}, {200, 0, 10, 10}), std::nullopt);

    // The angle counts from -z through +x: 0, 90, then 180 for +z.
    EXPECT_FLOAT_EQ(IndicatorRules::ArrowAngle({0, 0, 5}, {}), 180);
    EXPECT_FLOAT_EQ(IndicatorRules::ArrowAngle({5, 0, 0}, {}), 90);
    EXPECT_FLOAT_EQ(IndicatorRules::ArrowAngle({0, 0, -5}, {0, 0, 0}), 0);
}

}  // namespace
}  // namespace Borea
