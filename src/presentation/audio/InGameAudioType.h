#pragma once

#include "base/Enum.h"

namespace Borea {

/// Happenings in the world whose tracks the `WorldAudioConfig` lists.
BOREA_ENUM(InGameAudioType, None, DogResque, BowShot, WolfHit, HungerTutorialShow, DogInSled, ExpeditionShow, NpcHeal,
           NpcJoy, DynamiteInstallation, DynamiteBurning, DynamiteExplode, WolfDeath, NpcResque, DoorOpen, DoorClose,
           NpcWomanResque, MineBridgeRepairBase, MineBridgeRepairRopes, MineBridgeRepairTop, RowingOnBoat, DropFish,
           CatchFish, LadderStep);

}  // namespace Borea
