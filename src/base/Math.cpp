/*
 * Works out the longer vector, rotation, matrix and box calculations, without shared state.
 * Rotations come from an axis and angle or from directions, and `Normalized` is the common guard:
 * it gives zero, or the identity for a rotation, when a length is too small to divide by. Callers
 * test for that zero to pick a fallback, so those tests have to stay behind the normalising.
 */
#include "base/Math.h"

#include <algorithm>

namespace Base {
namespace {

/// Shorter than this, a vector has no direction.
constexpr float ShortestDirection = 1e-5f;

float Dot(Quaternion a, Quaternion b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
}

// Expects a unit vector. Near the vertical, a cross product with up would shrink towards zero, so
// from 0.9 on forward takes its place.
Vector3 AnyPerpendicular(Vector3 direction) {
    return Cross(std::abs(direction.Y) < 0.9f ? Vector3::Up : Vector3::Forward, direction).Normalized();
}

/// The rotation that takes +x, +y and +z to the given perpendicular unit vectors.
Quaternion FromAxes(Vector3 x, Vector3 y, Vector3 z) {
    // 1 + trace is 4w² and the differences are 4wx, 4wy and 4wz, so normalising removes the shared
    // factor 4w.
    if (const float trace = x.X + y.Y + z.Z; trace > 0) {
        return Quaternion{y.Z - z.Y, z.X - x.Z, x.Y - y.X, 1 + trace}.Normalized();
    }
    // With w small, the largest diagonal element picks the largest of x, y and z as the factor
    // instead, which keeps it away from zero. A half turn about +x has the diagonal 1, -1, -1 and
    // gives (4, 0, 0, 0), hence (1, 0, 0, 0).
    if (x.X >= y.Y && x.X >= z.Z) return Quaternion{1 + x.X - y.Y - z.Z, x.Y + y.X, x.Z + z.X, y.Z - z.Y}.Normalized();
    if (y.Y > z.Z) return Quaternion{x.Y + y.X, 1 + y.Y - x.X - z.Z, y.Z + z.Y, z.X - x.Z}.Normalized();
    return Quaternion{x.Z + z.X, y.Z + z.Y, 1 + z.Z - x.X - y.Y, x.Y - y.X}.Normalized();
}

float PositiveDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    // -90 becomes 270, but a rounding error such as -0.0005 becomes 0 instead of nearly 360.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    // Lands exactly on the target instead of overshooting. A negative step moves away from it.
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    // Rounding down wraps negative values upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, so only zero itself is close to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > ShortestDirection ? *this / length : Zero;
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > ShortestDirection ? *this / length : Zero;
}

Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
}

Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    const float distance = Distance(current, target);
    // The test for zero distance matters when the step is negative, where the division would
    // otherwise be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float Angle(Vector3 a, Vector3 b) {
    // Both arguments carry the product of the two lengths, which cancels, so the directions
    // needn't be normalised.
    return std::atan2(Cross(a, b).Magnitude(), Dot(a, b)) * RadiansToDegrees;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    if (degrees == Vector3::Zero) return Identity;
    // The rightmost factor turns first.
    return AngleAxis(degrees.Y, Vector3::Up) * AngleAxis(degrees.X, Vector3::Right) *
           AngleAxis(degrees.Z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    if (degrees == 0 || axis == Vector3::Zero) return Identity;
    // A quaternion holds half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
    const float half = degrees * DegreesToRadians / 2;
    axis *= std::sin(half);
    return {axis.X, axis.Y, axis.Z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero) return Identity;
    const Vector3 x = Cross(up, z).Normalized();
    // `x` is zero when `up` lies along the direction; any rotation that reaches the direction then
    // has to do.
    return x == Vector3::Zero ? FromToRotation(Vector3::Forward, z) : FromAxes(x, Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const float cosine = Base::Dot(from, to);
    // For opposite directions the axis and 1 + cosine both vanish, so a half turn about some
    // perpendicular is used.
    if (cosine < -0.999999f) return AngleAxis(180, Cross(from, AnyPerpendicular(from)));
    const Vector3 axis = Cross(from, to);
    // With h as half the angle, the parts are 2 sin h cos h along the axis and 2 cos² h;
    // normalising removes 2 cos h.
    return Quaternion{axis.X, axis.Y, axis.Z, 1 + cosine}.Normalized();
}

// Reads the angles off the turned axes. `right.Y` and `up.Y` share the factor cos(pitch), which
// cancels in the roll. Pitch stays within 90 degrees of level, so it reads as 0 to 90 or 270 to
// 360.
Vector3 Quaternion::EulerAngles() const {
    const Vector3 right = *this * Vector3::Right;
    const Vector3 up = *this * Vector3::Up;
    const Vector3 forward = *this * Vector3::Forward;
    const float level = forward.XZ().Magnitude();
    const float pitch = PositiveDegrees(std::atan2(-forward.Y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it is told as yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.Z, right.X)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.X, forward.Z)), PositiveDegrees(std::atan2(right.Y, up.Y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > ShortestDirection ? Quaternion{X / length, Y / length, Z / length, W / length} : Identity;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    const float cosine = Dot(from, to);
    float a = 1 - t;
    float b = t;
    // Nearly equal rotations keep the linear weights. The usual division by the sine of the angle
    // is left to the final normalising.
    if (std::abs(cosine) < 0.9995f) {
        const float angle = std::acos(std::abs(cosine));
        a = std::sin(a * angle);
        b = std::sin(b * angle);
    }
    // A quaternion and its negative are the same rotation; flipping one takes the shorter arc.
    if (cosine < 0) b = -b;
    return Quaternion{from.X * a + to.X * b, from.Y * a + to.Y * b, from.Z * a + to.Z * b, from.W * a + to.W * b}
        .Normalized();
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // Ignoring the sign of W keeps the result from 0 to 180.
    return 2 * std::atan2(Vector3{turn.X, turn.Y, turn.Z}.Magnitude(), std::abs(turn.W)) * RadiansToDegrees;
}

// The columns are the turned axes, each stretched by its own scale. The formulas need a unit
// quaternion.
Matrix4 Matrix4::Compose(Vector3 position, Quaternion q, Vector3 scale) {
    const float xx = 2 * q.X * q.X, yy = 2 * q.Y * q.Y, zz = 2 * q.Z * q.Z;
    const float xy = 2 * q.X * q.Y, xz = 2 * q.X * q.Z, yz = 2 * q.Y * q.Z;
    const float wx = 2 * q.W * q.X, wy = 2 * q.W * q.Y, wz = 2 * q.W * q.Z;
    const Vector3 x = Vector3{1 - yy - zz, xy + wz, xz - wy} * scale.X;
    const Vector3 y = Vector3{xy - wz, 1 - xx - zz, yz + wx} * scale.Y;
    const Vector3 z = Vector3{xz + wy, yz - wx, 1 - xx - yy} * scale.Z;
    return {{x.X, x.Y, x.Z, 0, y.X, y.Y, y.Z, 0, z.X, z.Y, z.Z, 0, position.X, position.Y, position.Z, 1}};
}

Matrix4 Matrix4::AffineInverse() const {
    const float volume = Dot(Column(0), Cross(Column(1), Column(2)));
    // A zero factor clears every row below, including the translation, so a collapsed matrix sends
    // points to the origin. For a uniform scale of 2, the volume is 8 and each row gets 4 / 8 =
    // 0.5.
    const float scale = std::abs(volume) > std::numeric_limits<float>::min() ? 1 / volume : 0;
    const Vector3 a = Cross(Column(1), Column(2)) * scale;
    const Vector3 b = Cross(Column(2), Column(0)) * scale;
    const Vector3 c = Cross(Column(0), Column(1)) * scale;
    const Vector3 back = -Column(3);
    return {{a.X, b.X, c.X, 0, a.Y, b.Y, c.Y, 0, a.Z, b.Z, c.Z, 0, Dot(a, back), Dot(b, back), Dot(c, back), 1}};
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 product;
    for (int c = 0; c < 16; c += 4) {
        for (int r = 0; r < 4; ++r) {
            // Row r of `a` times one column of `b`, so the product applies `b` first.
            product.M[c + r] =
                a.M[r] * b.M[c] + a.M[4 + r] * b.M[c + 1] + a.M[8 + r] * b.M[c + 2] + a.M[12 + r] * b.M[c + 3];
        }
    }
    return product;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Base::Min(Base::Max(point, Min), Max);
}

void Bounds::Encapsulate(Vector3 point) {
    Min = Base::Min(Min, point);
    Max = Base::Max(Max, point);
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 size;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 edge = matrix.Column(axis) * Size()[axis];
        // Adding the absolute parts of the three turned edges gives the size without visiting
        // eight corners. A box of 2 by 4 by 2 after a quarter turn about z measures 4 by 2 by 2.
        size += Base::Max(edge, -edge);
    }
    return Around(matrix.TransformPoint(Center()), size);
}

}  // namespace Base
