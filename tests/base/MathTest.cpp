/*
 * Pins down the conventions of the vector and rotation code: which way a positive angle turns, how
 * Euler angles, quaternions and matrices convert into each other, and how floating-point numbers
 * become integers.
 */
#include "base/Math.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

// Compares by distance, since converting between forms leaves small rounding errors.
MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

TEST(Math, SpaceIsLeftHanded) {
    EXPECT_THAT(Quaternion::Euler({0, 90, 0}) * Vector3::Forward, IsNear(Vector3::Right));
    EXPECT_THAT(Quaternion::Euler({90, 0, 0}) * Vector3::Forward, IsNear(-Vector3::Up));
    EXPECT_THAT(Quaternion::Euler({0, 0, 90}) * Vector3::Right, IsNear(Vector3::Up));
}

TEST(Math, RotationsSurviveEveryForm) {
    // The angles must come back as given, so they are written as the code returns them: 300 and
    // not -60. At a pitch of 90, yaw and roll turn about the same axis, and the expected form puts
    // the whole turn into yaw.
    for (const Vector3 angles : {Vector3{10, 20, 30}, {300, 180, 0}, {0, 270, 170}, {90, 45, 0}, {5, 179, 181}}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_THAT(rotation.EulerAngles(), IsNear(angles));
        EXPECT_LT(Angle(Quaternion::LookRotation(rotation * Vector3::Forward, rotation * Vector3::Up), rotation),
                  0.01f);

        const Vector3 point{1, -2, 3};
        const Matrix4 matrix = Matrix4::Compose({4, 5, 6}, rotation, {2, 3, 4});
        // The order is scale, then rotation, then translation; uneven scales would expose a swap.
        EXPECT_THAT(matrix.TransformPoint(point), IsNear(rotation * (point * Vector3{2, 3, 4}) + Vector3{4, 5, 6}));
        EXPECT_THAT((matrix.AffineInverse() * matrix).TransformPoint(point), IsNear(point));
    }
    // Opposite vectors have a zero cross product and so give no axis; one has to be chosen.
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::Up, -Vector3::Up) * Vector3::Up, IsNear(-Vector3::Up));
}

TEST(Math, RoundsTiesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    // The float product rounds to exactly 3. In double it would lie just above 3 and be rounded up
    // to 4.
    EXPECT_EQ(CeilToInt(0.1f * 30), 3);
    // A plain cast of a value outside the range of int, or of NaN, is undefined in C++, so the
    // limits and 0 are fixed results.
    EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

}  // namespace
}  // namespace Base
