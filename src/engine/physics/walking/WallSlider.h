#pragma once

#include <optional>
#include <vector>

#include "engine/physics/geometry/Face.h"

namespace Engine {

/// Moves a circle among walls seen from above.
class WallSlider {
public:
    struct Wall {
        Vector2 From, To;
        float Thickness = 0;
        /// The side that blocks, so that whoever is inside a solid can leave it. Zero blocks all round.
        Vector2 Facing;
        /// How deep the circle may be in this wall, because it already was.
        float Slack = 0;
    };

    /// The farthest that one `Recover` pushes.
    static constexpr float Recovery = 0.1f;

    /// How much of a stride that meets one wall is kept.
    struct Keeping {
        /// The share of the stride's length round a corner or a trunk, met head-on.
        float Glide = 0;
        /// Along the flat of a wall, the stride's share along it, this many times over, up to all of it.
        float SlideGain = 1;
    };

    /// Forgets the walls.
    void Reset(float radius, Keeping keeping);
    void Add(const Wall& wall) { _walls.push_back(wall); }

    /// Lets the circle stay as deep in the walls as it is, but no deeper. Returns the position.
    Vector2 Tolerate(Vector2 position);
    /// As `Tolerate`, after a push out of walls that have appeared around the circle.
    Vector2 Recover(Vector2 position);

    /// Where a stride shorter than the radius ends.
    Vector2 Slide(Vector2 position, Vector2 stride) const;

private:
    struct Contact {
        Vector2 Normal;
        float Depth = 0;
        /// A corner or a trunk, as opposed to the flat of a wall.
        bool IsRound = false;
        bool IsFromBehind = false;
    };

    struct Freed {
        Vector2 Position;
        /// Set when a single contact was in the way.
        std::optional<Contact> OnlyContact;
    };

    Contact ContactWith(const Wall& wall, Vector2 position) const;
    std::optional<Contact> DeepestContact(Vector2 position) const;
    std::optional<Freed> PushOut(Vector2 position) const;
    std::optional<Freed> TryStride(Vector2 position, Vector2 stride) const;
    Vector2 GlideRound(Vector2 position, Vector2 stride, const Freed& blocked) const;
    Vector2 SlideAlong(Vector2 position, Vector2 stride, const Freed& blocked) const;
    /// Where the stride, blocked there, ends when it goes on along the contact's tangent until it has come that far.
    Vector2 GoOnAlong(Vector2 position, Vector2 stride, const Freed& blocked, float length) const;

    float _radius = 0;
    Keeping _keeping;
    std::vector<Wall> _walls;
};

}  // namespace Engine
