#pragma once

#include "content/sound/Recipe.h"

namespace Tools {

/// Adds the room's echoes, which lengthens the signal by the room's time.
void Reverberate(Signal& signal, const Room& room);

}  // namespace Tools
