#pragma once

#include "model/objects/SinkValue.h"

namespace Borea {

struct World;

inline namespace SinkValueExtensions {

/// Whether completing the sink still has work to do: none of the buildings and sources it unlocks is unlocked yet.
bool CanBeUnlocked(const Shared<SinkValue>& value, const World& state);

}  // namespace SinkValueExtensions
}  // namespace Borea
