#pragma once

#include <optional>
#include <string_view>

#include "content/sound/Recipe.h"

namespace Tools {

/// The hertz of "A4", "F#3" or "Bb2"; none for any other text.
std::optional<float> PitchOfNote(std::string_view name);

struct Meter {
    float SecondsPerBeat = 0.5f;
    /// When above zero, what lies between two bar lines must be this long.
    float BeatsPerBar = 0;
    /// The seconds between the notes of a chord.
    float Strum = 0;
};

/// Reads "C4 E4:2 -:0.5 C4+G4!0.6 |": pitches or a rest, the beats from here on, and the gain of this note.
/// Throws a `FormatError`.
std::vector<Note> ReadScore(std::string_view text, const Meter& meter);

}  // namespace Tools
