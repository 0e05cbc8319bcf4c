#pragma once

#include <string>

#include "base/Math.h"
#include "model/Model.h"

namespace Borea {

/// A rotation as records store it. `W` starts at 0 because the save leaves zeros out; no turn is `Identity`.
struct Quat {
    float X = 0, Y = 0, Z = 0, W = 0;

    static const Quat Identity;

    /// Exact, and NaN equals NaN.
    bool operator==(const Quat& other) const;
    std::string ToString() const;

    /// A rotation with a part that is not a number, or one so long that it is no turn, cannot be read or written: it
    /// throws a `FormatError`, and the save that holds it does not read.
    void OnRead() const;
    void OnWrite() const { OnRead(); }

    static void Fields(auto&& field) {
        field("x", &Quat::X);
        field("y", &Quat::Y);
        field("z", &Quat::Z);
        field("w", &Quat::W);
    }
};

inline constexpr Quat Quat::Identity{0, 0, 0, 1};

inline namespace QuatExtensions {

constexpr Quaternion AsQuaternion(Quat quat) {
    return {quat.X, quat.Y, quat.Z, quat.W};
}
constexpr Quat AsQuat(Quaternion rotation) {
    return {rotation.X, rotation.Y, rotation.Z, rotation.W};
}

}  // namespace QuatExtensions
}  // namespace Borea

template <>
inline constexpr bool Base::IsPlainValue<Borea::Quat> = true;
