#pragma once

#include <string>

#include "model/collectables/Collectable.h"
#include "model/common/UnlockedObject.h"

namespace Borea {

/// One configured level of something that can be upgraded.
struct IBaseLevel {
    virtual ~IBaseLevel() = default;

    int Level = 0;
    /// How long the upgrade takes.
    float Seconds = 0;
    /// Whether the player must claim the level when the time is up.
    bool Claimed = false;
    /// The price.
    List<Collectable> Collectables;
};

/// A level that also needs other objects.
struct IUnlockLevel : IBaseLevel {
    std::string RequiredObjectsText;

    List<UnlockedObject> RequiredObjects() const { return UnlockedObject::ParseList(RequiredObjectsText); }
};

}  // namespace Borea
