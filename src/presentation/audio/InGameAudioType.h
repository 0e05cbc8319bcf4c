#pragma once

#include <string_view>

#include "base/Enum.h"
#include "engine/scene/CodeNames.h"

namespace Borea {

/// Happenings in the world whose tracks the `WorldAudioConfig` lists.
BOREA_ENUM(InGameAudioType, None, DogResque, BowShot, WolfHit, HungerTutorialShow, DogInSled, ExpeditionShow, NpcHeal,
           NpcJoy, DynamiteInstallation, DynamiteBurning, DynamiteExplode, WolfDeath, NpcResque, DoorOpen, DoorClose,
           NpcWomanResque, MineBridgeRepairBase, MineBridgeRepairRopes, MineBridgeRepairTop, RowingOnBoat, DropFish,
           CatchFish, LadderStep);

/// The kind of `Engine::CodeNames` that holds the happenings whose sounds code plays.
inline constexpr std::string_view PlayedSounds = "sounds";

/// A happening whose sound code plays, noted as the program starts: `PlayedByCode<InGameAudioType::DoorOpen>`.
template <InGameAudioType Type>
inline const InGameAudioType PlayedByCode = (Engine::CodeNames::Note(PlayedSounds, NameOf(Type)), Type);

}  // namespace Borea
