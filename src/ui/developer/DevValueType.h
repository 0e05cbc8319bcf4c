#pragma once

#include "base/Enum.h"

namespace Borea {

/// The speeds of the developer settings that the menu's sliders edit; each names the field of the same name.
BOREA_ENUM(DevValueType, None, WalkSpeed, RunSpeed, FreezingSpeed, ShootingSpeed, VaradaSpeed, BoatSpeed,
           BoosterSpeedFactor);

}  // namespace Borea
