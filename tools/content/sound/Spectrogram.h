#pragma once

#include <string>

#include "content/sound/Signal.h"
#include "engine/platform/Bitmap.h"

namespace Tools {

/// A titled picture of a sound: its waveform above its spectrum, from 40 Hz to 20 kHz with marks at 100 Hz, 1 and 10
/// kHz.
Engine::Bitmap DrawSpectrogram(const Signal& signal, std::string title, int width);

}  // namespace Tools
