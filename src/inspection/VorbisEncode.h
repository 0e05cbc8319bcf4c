#pragma once

#include <string>

#include "engine/audio/Wave.h"

namespace Engine {

/// Compresses a sound, at a quality from 0, small, to 1, as good as it gets. The same sound gives the same bytes. A
/// loop is compressed with what comes before and after it, so that it comes round without a click. Only the content
/// tools and the tests make sounds; the game only plays them.
std::string EncodeVorbis(const Wave& wave, float quality, bool isLoop = false);

}  // namespace Engine
