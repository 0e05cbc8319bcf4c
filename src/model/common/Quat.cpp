#include "model/common/Quat.h"

#include "base/Format.h"

namespace Borea {

bool Quat::operator==(const Quat& other) const {
    return FieldsEqual(*this, other);
}

std::string Quat::ToString() const {
    return Format(R"({{"x":{0},"y":{1},"z":{2},"w":{3}}})", X, Y, Z, W);
}

}  // namespace Borea
