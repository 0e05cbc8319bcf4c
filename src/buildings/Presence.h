#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

/// Whether the collider is the character's body.
inline bool IsCharacter(const Collider& collider) {
    return collider.Tag() == "Character";
}

}  // namespace Borea
