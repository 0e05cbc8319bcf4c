#include "engine/physics/walking/WallSlider.h"

#include <algorithm>

namespace Engine {
namespace {

/// Shallower contacts are rounding, not contact.
constexpr float Touching = 2e-4f;
/// A circle deeper than this in a wall did not get there by sliding.
constexpr float Embedded = 2e-3f;
/// The cosine of the angle, about six degrees, within which two normals count as one.
constexpr float SameDirection = 0.995f;
/// A leaning wall comes nearer as the feet go down. Up to this share of the radius that is borne, not undone.
constexpr float BrushShare = 0.4f;
constexpr int MostPushes = 8;
constexpr int MostHalvings = 4;
/// A stride whose share along a wall is smaller, some twenty degrees off straight on, slides by that share alone.
constexpr float GainedSlant = 0.35f;
/// Anything thicker is slid along like a wall.
constexpr float ThickestTrunk = 1.25f;

constexpr Vector2 Tangent(Vector2 normal) {
    return {-normal.Y, normal.X};
}

}  // namespace

void WallSlider::Reset(float radius, Keeping keeping) {
    _keeping = keeping;
    _radius = radius;
    _walls.clear();
}

Vector2 WallSlider::Tolerate(Vector2 position) {
    for (Wall& wall : _walls) {
        const Contact contact = ContactWith(wall, position);
        wall.Slack = contact.Depth <= Embedded ? 0 : (contact.IsFromBehind ? _radius : contact.Depth);
    }
    return position;
}

Vector2 WallSlider::Recover(Vector2 position) {
    for (Wall& wall : _walls) wall.Slack = _radius * BrushShare;
    const auto freed = PushOut(position);
    if (!freed) return Tolerate(position);
    const Vector2 push = freed->Position - position;
    return Tolerate(push.Magnitude() > Recovery ? position + push.Normalized() * Recovery : freed->Position);
}

Vector2 WallSlider::Slide(Vector2 position, Vector2 stride) const {
    for (int i = 0; i < MostHalvings; ++i, stride *= 0.5f) {
        const auto freed = TryStride(position, stride);
        if (!freed) continue;
        if (!freed->OnlyContact) return freed->Position;
        return freed->OnlyContact->IsRound ? GlideRound(position, stride, *freed)
                                           : SlideAlong(position, stride, *freed);
    }
    return position;
}

WallSlider::Contact WallSlider::ContactWith(const Wall& wall, Vector2 position) const {
    const float share = ClosestShare(wall.From, wall.To, position);
    const Vector2 away = position - LerpUnclamped(wall.From, wall.To, share);
    const float depth = _radius + wall.Thickness - away.Magnitude();
    if (depth <= 0) return {};

    const bool isFlat = wall.Thickness == 0;
    Vector2 normal = away.Normalized();
    if (normal == Vector2::Zero) normal = isFlat ? wall.Facing : Vector2{1, 0};
    const bool isAtEnd = share <= 0 || share >= 1;
    const bool curvesAway = isFlat ? Dot(normal, wall.Facing) < SameDirection : wall.Thickness <= ThickestTrunk;
    return {normal, depth, isAtEnd && curvesAway, Dot(away, wall.Facing) < 0};
}

// Taking the deepest first hides seams: the end of a wall is never nearer than the flat of the next in line.
std::optional<WallSlider::Contact> WallSlider::DeepestContact(Vector2 position) const {
    const auto rank = [](const Contact& contact) { return contact.Depth - (contact.IsRound ? Touching / 2 : 0); };
    std::optional<Contact> deepest;
    for (const Wall& wall : _walls) {
        Contact contact = ContactWith(wall, position);
        contact.Depth -= wall.Slack;
        if (contact.IsFromBehind || contact.Depth <= Touching) continue;
        if (!deepest || rank(contact) > rank(*deepest)) deepest = contact;
    }
    return deepest;
}

std::optional<WallSlider::Freed> WallSlider::PushOut(Vector2 position) const {
    std::optional<Contact> last;
    for (int pushes = 0; pushes <= MostPushes; ++pushes) {
        const auto contact = DeepestContact(position);
        if (!contact) return Freed{position, pushes == 1 ? last : std::nullopt};

        // Between two walls, the way out of the second leads along the first.
        const bool isWedged = last && Dot(last->Normal, contact->Normal) < SameDirection;
        const Vector2 way = isWedged ? Tangent(last->Normal) : contact->Normal;
        const float gain = Dot(way, contact->Normal);
        if (std::abs(gain) < 0.02f) return std::nullopt;
        position += way * (contact->Depth / gain);
        last = contact;
    }
    return std::nullopt;
}

// Walls only ever take away from a stride: one that ends behind its start or beyond its length would shake.
std::optional<WallSlider::Freed> WallSlider::TryStride(Vector2 position, Vector2 stride) const {
    const auto freed = PushOut(position + stride);
    if (!freed) return std::nullopt;
    const Vector2 moved = freed->Position - position;
    const bool isForward = Dot(moved, stride.Normalized()) > -Touching;
    return isForward && moved.Magnitude() <= stride.Magnitude() + Embedded ? freed : std::nullopt;
}

Vector2 WallSlider::GlideRound(Vector2 position, Vector2 stride, const Freed& blocked) const {
    return GoOnAlong(position, stride, blocked, stride.Magnitude() * _keeping.Glide);
}

// Met nearly straight on, a wall lets the stride slide by no more than its own share along the wall.
Vector2 WallSlider::SlideAlong(Vector2 position, Vector2 stride, const Freed& blocked) const {
    const float along = std::abs(Dot(Tangent(blocked.OnlyContact->Normal), stride));
    if (along < stride.Magnitude() * GainedSlant) return blocked.Position;
    return GoOnAlong(position, stride, blocked, std::min(stride.Magnitude(), along * _keeping.SlideGain));
}

Vector2 WallSlider::GoOnAlong(Vector2 position, Vector2 stride, const Freed& blocked, float length) const {
    const float missing = length - Distance(position, blocked.Position);
    if (missing <= 0) return blocked.Position;

    const Vector2 tangent = Tangent(blocked.OnlyContact->Normal);
    const Vector2 glided = blocked.Position + tangent * (Dot(tangent, stride) < 0 ? -missing : missing);
    return DeepestContact(glided) ? blocked.Position : glided;
}

}  // namespace Engine
