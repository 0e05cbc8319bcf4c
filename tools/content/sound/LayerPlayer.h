#pragma once

#include "content/sound/Recipe.h"

namespace Tools {

/// What a layer is asked to play by the layers around it.
struct Cue {
    float Pitch = 440;
    /// The seconds that a layer without a length or decay of its own is held for.
    float Length = 1;
    /// Whether that is the whole of a loop, so that the layer's end must blend into its start.
    bool FillsLoop = false;
    float Semitones = 0;
};

/// Mixes every play of the layer into the signal.
void PlayLayer(const Layer& layer, const Cue& cue, Dice dice, Signal& mix);

}  // namespace Tools
