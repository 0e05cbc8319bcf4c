/*
 * Compares, prints and checks positions, and converts whole sequences of them to and from vectors.
 * The check serves reading and, through `OnWrite`, writing.
 */
#include "model/common/Point3.h"

#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Sequences.h"

namespace Borea {

bool Point3::operator==(const Point3& other) const {
    return FieldsEqual(*this, other);
}

std::string Point3::ToString() const {
    return Format(R"({{"x":{0},"y":{1},"z":{2}}})", X, Y, Z);
}

void Point3::OnRead() const {
    // Both limits are included: 100,000 and -100,000 pass, while NaN and the infinities do not.
    const auto inWorld = [](float part) { return std::isfinite(part) && std::abs(part) <= WorldReach; };
    if (!inWorld(X) || !inWorld(Y) || !inWorld(Z)) throw FormatError(ToString() + " is no place in a world");
}

std::vector<Vector3> PositionExtensions::AsVectors3(std::span<const Point3> points) {
    return Map(points, AsVector3);
}

std::vector<Point3> PositionExtensions::AsPoints3(std::span<const Vector3> vectors) {
    return Map(vectors, AsPoint3);
}

}  // namespace Borea
