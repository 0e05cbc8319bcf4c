#pragma once

// Private to the physics sources. Bullet has no handedness, so values pass as they are.
#include <LinearMath/btTransform.h>

#include "base/Math.h"

namespace Engine {

inline btVector3 ToBullet(Base::Vector3 v) {
    return {v.X, v.Y, v.Z};
}

inline btTransform ToBullet(Base::Vector3 position, Base::Quaternion rotation) {
    return btTransform{btQuaternion{rotation.X, rotation.Y, rotation.Z, rotation.W}, ToBullet(position)};
}

inline Base::Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Base::Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace Engine
