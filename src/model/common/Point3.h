#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Math.h"
#include "model/Model.h"

namespace Borea {

/// A position as records store it.
struct Point3 {
    float X = 0, Y = 0, Z = 0;

    static const Point3 Zero;
    /// No world reaches farther than this from its middle, in metres along each axis.
    static constexpr float WorldReach = 100'000;

    /// Exact, and NaN equals NaN.
    bool operator==(const Point3& other) const;
    std::string ToString() const;

    /// A position that is not a number or lies outside every world cannot be read or written: it throws a
    /// `FormatError`, and the save that holds it does not read.
    void OnRead() const;
    void OnWrite() const { OnRead(); }

    static void Fields(auto&& field) {
        field("x", &Point3::X);
        field("y", &Point3::Y);
        field("z", &Point3::Z);
    }
};

inline constexpr Point3 Point3::Zero{};

inline namespace PositionExtensions {

constexpr Vector3 AsVector3(Point3 point) {
    return {point.X, point.Y, point.Z};
}
constexpr Vector3 AsVector3Flat(Point3 point) {
    return {point.X, 0, point.Z};
}
constexpr Point3 AsPoint3(Vector3 vector) {
    return {vector.X, vector.Y, vector.Z};
}

std::vector<Vector3> AsVectors3(std::span<const Point3> points);
std::vector<Point3> AsPoints3(std::span<const Vector3> vectors);

}  // namespace PositionExtensions
}  // namespace Borea

template <>
inline constexpr bool Base::IsPlainValue<Borea::Point3> = true;
