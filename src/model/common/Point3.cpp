#include "model/common/Point3.h"

#include "base/Format.h"
#include "base/Sequences.h"

namespace Borea {

bool Point3::operator==(const Point3& other) const {
    return FieldsEqual(*this, other);
}

std::string Point3::ToString() const {
    return Format(R"({{"x":{0},"y":{1},"z":{2}}})", X, Y, Z);
}

std::vector<Vector3> PositionExtensions::AsVectors3(std::span<const Point3> points) {
    return Map(points, AsVector3);
}

std::vector<Point3> PositionExtensions::AsPoints3(std::span<const Vector3> vectors) {
    return Map(vectors, AsPoint3);
}

}  // namespace Borea
