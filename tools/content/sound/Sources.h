#pragma once

#include "content/sound/Recipe.h"

namespace Tools {

/// What one play of a source is asked for.
struct Voice {
    size_t Frames = 0;
    /// The hertz of a source that names no pitch.
    float NotePitch = 0;
    /// Multiplies every frequency.
    float Transposition = 1;
    /// The seconds that the lives of partials are shares of.
    float Decay = 0;
};

/// The raw sound, at no particular level.
Samples Generate(const Source& source, const Voice& voice, Dice& dice);

}  // namespace Tools
