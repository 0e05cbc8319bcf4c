#pragma once

#include "model/activities/Levels.h"

namespace Borea {

/// One configured level of the pickaxe.
struct PickaxeLevel : IUnlockLevel {
    int BaseDamage = 0;
    /// Scales the damage figures on screen.
    float RenderDamageMultiplier = 0;

    static void Fields(auto&& field) {
        field("requiredObjects", &PickaxeLevel::RequiredObjectsText);
        field("level", &PickaxeLevel::Level);
        field("levelUpClaim", &PickaxeLevel::Claimed);
        field("levelUpSeconds", &PickaxeLevel::Seconds);
        field("levelUpCollectables", &PickaxeLevel::Collectables, CollectablesConverter{});
        field("baseDamage", &PickaxeLevel::BaseDamage);
        field("renderDamageMultiplier", &PickaxeLevel::RenderDamageMultiplier);
    }
};

/// One configured level of the bow.
struct BowLevel : IUnlockLevel {
    int BaseDamage = 0;
    /// The bow's reach in metres.
    float BaseRadius = 0;

    static void Fields(auto&& field) {
        field("requiredObjects", &BowLevel::RequiredObjectsText);
        field("level", &BowLevel::Level);
        field("baseDamage", &BowLevel::BaseDamage);
        field("baseRadius", &BowLevel::BaseRadius);
        field("levelUpClaim", &BowLevel::Claimed);
        field("levelUpSeconds", &BowLevel::Seconds);
        field("levelUpCollectables", &BowLevel::Collectables, CollectablesConverter{});
    }
};

}  // namespace Borea
