#pragma once

#include <string>

#include "content/sound/Signal.h"

namespace Tools {

/// The Vorbis quality of the cooked clips, from 0 to 1: past what a phone's speaker, or most headphones, can tell from
/// the synthesised sound.
inline constexpr float CookedQuality = 0.3f;

/// The clip as it is cooked: turned down a little where compressing it would take a peak over full scale.
std::string Compress(const Signal& signal, bool isLoop);

/// A cooked clip, as the game hears it.
Signal Decompress(const std::string& file);

/// How far the level of the octave bands from 63 Hz to 8 kHz is from that of the original, in decibels: the largest
/// difference, among the bands within 40 dB of the original's loudest.
float BandDifference(const Signal& original, const Signal& copy);

}  // namespace Tools
