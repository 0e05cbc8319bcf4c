#include "model/common/Quat.h"

#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"

namespace Borea {

bool Quat::operator==(const Quat& other) const {
    return FieldsEqual(*this, other);
}

std::string Quat::ToString() const {
    return Format(R"({{"x":{0},"y":{1},"z":{2},"w":{3}}})", X, Y, Z, W);
}

// A turn is a quaternion of length 1; the save leaves zeros out, so a shorter one is read as it stands. Rounding
// lengthens one by far less than this.
void Quat::OnRead() const {
    constexpr float LongestTurn = 1.01f;
    const float length = std::sqrt(X * X + Y * Y + Z * Z + W * W);
    if (!std::isfinite(length) || length > LongestTurn) throw FormatError(ToString() + " is no rotation");
}

}  // namespace Borea
