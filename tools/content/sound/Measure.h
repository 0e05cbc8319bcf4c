#pragma once

#include "content/sound/Signal.h"

namespace Tools {

/// Decibels below full scale, weighted as the ear hears: over the whole of a loop, or an effect's loudest 0.2 s.
float LoudnessOf(Signal signal, bool isLoop);

/// The kink where a loop's end meets its start, as a multiple of the sharpest in the 10 ms on either side.
/// Up to about 1 there is no click.
float SeamOf(const Signal& signal);

}  // namespace Tools
