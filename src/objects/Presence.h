#pragma once

#include "engine/physics/Collider.h"
#include "framework/Framework.h"
#include "model/Model.h"
#include "objects/Tags.h"

namespace Borea {

/// Whether the collider is the character's body.
inline bool IsCharacter(const Collider& collider) {
    return collider.Tag() == ObjectTags::Character;
}

}  // namespace Borea
