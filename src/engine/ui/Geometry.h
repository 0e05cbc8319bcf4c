#pragma once

#include "base/Enum.h"
#include "base/Math.h"

// The interface measures in canvas units, with y up.
namespace Engine {

using namespace Base;

BOREA_ENUM(LayoutAxis, Horizontal, Vertical);

/// A place in a rectangle.
BOREA_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The directions in which something takes the size of its content.
BOREA_ENUM(Fit, None, Width, Height, Both);

constexpr float& Along(Vector2& vector, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? vector.X : vector.Y;
}

constexpr float Along(const Vector2& vector, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? vector.X : vector.Y;
}

constexpr bool Fits(Fit fit, LayoutAxis axis) {
    return fit == Fit::Both || fit == (axis == LayoutAxis::Horizontal ? Fit::Width : Fit::Height);
}

/// The place as fractions of the rectangle, from its lower left corner.
constexpr Vector2 PointOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {column * 0.5f, 1 - row * 0.5f};
}

constexpr Vector2 PointIn(const Rect& rect, Vector2 fractions) {
    return rect.Min() + rect.Size() * fractions;
}

constexpr Vector3 AtDepth(Vector2 point, float z = 0) {
    return {point.X, point.Y, z};
}

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr Vector2 Low() const { return {Left, Bottom}; }
    constexpr Vector2 High() const { return {Right, Top}; }
    constexpr Vector2 Total() const { return Low() + High(); }
    constexpr Rect Shrink(const Rect& rect) const { return Rect::Between(rect.Min() + Low(), rect.Max() - High()); }

    friend constexpr bool operator==(Insets, Insets) = default;
};

/// A colour for each corner of a rectangle. White all round tints nothing.
struct Gradient {
    Color TopLeft, TopRight, BottomLeft, BottomRight;

    static constexpr Gradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }

    /// The colour at fractions of the rectangle, from its lower left corner.
    constexpr Color At(Vector2 point) const {
        return Lerp(Lerp(BottomLeft, BottomRight, point.X), Lerp(TopLeft, TopRight, point.X), point.Y);
    }

    friend constexpr bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace Engine
