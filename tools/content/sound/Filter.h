#pragma once

#include "content/sound/Recipe.h"

namespace Tools {

enum class Pass { Low, Band, High };

/// Runs a two-pole filter over the signal. It stays stable however fast its frequency moves.
void Filter(Signal& signal, Pass pass, const Samples& hertz, float q);
void Filter(Signal& signal, Pass pass, float hertz, float q);

/// The drive, the bands, then the high and low pass. The transposition multiplies their frequencies.
void ApplyFilters(Signal& signal, const Filters& filters, float transposition, Dice& dice);

}  // namespace Tools
