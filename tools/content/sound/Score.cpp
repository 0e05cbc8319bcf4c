/*
 * Turns text into timed notes. ReadScore walks the words with a clock in beats: a bar line checks
 * the beats since the last one, while any other word loses its gain and length suffixes and is
 * then a rest or a chord. Times become seconds only when a note is made, so bars are checked in
 * beats at any tempo.
 */
#include "content/sound/Score.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace Tools {
namespace {

/// Takes ":2", ":1/3" or "!0.5" off the end of a word.
std::optional<float> TakeSuffix(std::string& word, char mark) {
    const size_t at = word.find(mark);
    if (at == std::string::npos) return std::nullopt;
    const std::vector<std::string> fraction = Base::Split(word.substr(at + 1), '/');
    const float value = Base::ParseFloat(fraction.front()) / (fraction.size() > 1 ? Base::ParseFloat(fraction[1]) : 1);
    // Written as a negation so that the NaN of 0/0 fails too; 1/0 is infinite and fails the upper
    // bound.
    if (!(value > 0 && value <= 1000)) throw Base::FormatError(fmt::format("{} is out of range", Base::Quoted(word)));
    word.resize(at);
    return value;
}

void AddChord(std::vector<Note>& notes, std::string_view chord, Note note, float strum) {
    for (const std::string& name : Base::Split(chord, '+')) {
        const std::optional<float> pitch = PitchOfNote(name);
        if (!pitch) throw Base::FormatError(fmt::format("{} is no note", Base::Quoted(name)));
        note.Pitch = *pitch;
        notes.push_back(note);
        note.Start += strum;
    }
}

}  // namespace

std::optional<float> PitchOfNote(std::string_view name) {
    // A letter's index is its semitone, with dots for the sharps between. F#3 gives 3 * 12 + 5 + 1
    // = 42, which is 15 below A4, so 185 Hz.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr int A4 = 4 * 12 + 9;
    if (name.size() < 2 || !Base::IsAsciiUpper(name.front()) || !Base::IsAsciiDigit(name.back())) return std::nullopt;
    const size_t step = Octave.find(name.front());
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (step == Octave.npos || !(accidental.empty() || accidental == "#" || accidental == "b")) return std::nullopt;
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(step) + (accidental == "#") - (accidental == "b");
    return 440 * std::exp2(static_cast<float>(semitone - A4) / 12);
}

std::vector<Note> ReadScore(std::string_view text, const Meter& meter) {
    std::vector<Note> notes;
    float beats = 1, now = 0, barStart = 0;
    int bar = 0;
    for (std::string& word : Base::Split(text, ' ')) {
        if (word.empty()) continue;
        if (word == "|") {
            const float length = now - std::exchange(barStart, now);
            ++bar;
            // The tolerance absorbs rounding in lengths such as 1/3. Beats after the last bar line
            // are not checked.
            if (meter.BeatsPerBar > 0 && std::abs(length - meter.BeatsPerBar) > 0.01f) {
                throw Base::FormatError(fmt::format("bar {} has {:g} beats, not {:g}", bar, length, meter.BeatsPerBar));
            }
            continue;
        }
        // Gain comes off first, since a suffix runs to the end of the word: C4:2!0.6 becomes C4:2,
        // then C4.
        const float gain = TakeSuffix(word, '!').value_or(1);
        beats = TakeSuffix(word, ':').value_or(beats);
        const Note note{.Start = now * meter.SecondsPerBeat, .Length = beats * meter.SecondsPerBeat, .Gain = gain};
        if (word != "-") AddChord(notes, word, note, meter.Strum);
        now += beats;
    }
    return notes;
}

}  // namespace Tools
