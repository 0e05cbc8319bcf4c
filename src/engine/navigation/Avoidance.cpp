#include "engine/navigation/Avoidance.h"

#include <algorithm>

namespace Engine {

namespace {

/// In seconds: how far ahead meetings are foreseen, and the least time that a dodge is given.
constexpr float Foresight = 1.2f;
constexpr float QuickestDodge = 0.1f;
/// Agents keep this many times the sum of their radii apart.
constexpr float Berth = 1.2f;
/// Over this last distance an agent stops dodging and makes for its goal.
constexpr float FinalApproach = 0.6f;
constexpr float StoreyHeight = 1.5f;

bool MustYield(const CrowdMember& self, const CrowdMember& other) {
    if (other.Position == self.Position || std::abs(other.Position.Y - self.Position.Y) > StoreyHeight) return false;
    return other.Priority <= self.Priority || other.Velocity == Vector2::Zero;
}

/// The change of velocity that would just miss the other.
Vector2 Dodge(const CrowdMember& self, const CrowdMember& other, float clearance, float horizon) {
    const Vector2 offset = other.Position.XZ() - self.Position.XZ();
    const Vector2 closing = self.Velocity - other.Velocity;
    const float sqrSpeed = closing.SqrMagnitude();
    const float time = sqrSpeed > 0 ? std::max(0.f, Dot(offset, closing) / sqrSpeed) : 0;
    const Vector2 miss = closing * time - offset;
    if (time > horizon || miss.Magnitude() >= clearance) return {};

    // Head-on, both keep to their right.
    const bool isHeadOn = miss.Magnitude() < 0.01f;
    const Vector2 side = (isHeadOn ? Vector2{closing.Y, -closing.X} : miss).Normalized();
    return side * (2 * (clearance - miss.Magnitude()) / std::max(time, QuickestDodge));
}

}  // namespace

Vector2 SteerAround(const CrowdMember& self, Vector2 goal, float remaining, std::span<const CrowdMember> crowd) {
    const float speed = self.Velocity.Magnitude();
    if (speed == 0) return {};

    Vector2 dodge;
    for (const CrowdMember& other : crowd) {
        if (!MustYield(self, other)) continue;
        const float clearance = std::min((self.Radius + other.Radius) * Berth, Distance(other.Position.XZ(), goal));
        dodge += Dodge(self, other, clearance, std::min(Foresight, remaining / speed));
    }
    const Vector2 ahead = self.Velocity / speed;
    const Vector2 right{ahead.Y, -ahead.X};
    const float swerve = Clamp(Dot(dodge, right), -2 * speed, 2 * speed) * Clamp01(remaining / FinalApproach);
    return (self.Velocity + right * swerve).Normalized() * speed;
}

}  // namespace Engine
