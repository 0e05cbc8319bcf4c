#pragma once

#include <string>

#include "model/character/CharacterValues.h"
#include "model/world/World.h"

namespace Borea {

class IBoosterService;
struct ParamsWrapper;

/// A booster is enabled once its unlock quest is done; the speed potion also enables its own when it reaches the
/// player.
void EnableUnlockedBooster(IBoosterService& boosters, BoosterType type, const World& world,
                           const Shared<ParamsWrapper>& params);

/// The speed booster's countdown: whole minutes and two-digit seconds, truncated, without hours ("4:05").
std::string FormatBoosterCountdown(float secondsLeft);

}  // namespace Borea
