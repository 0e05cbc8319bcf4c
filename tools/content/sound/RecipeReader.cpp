/*
 * Builds a checked recipe from JSON. ReadRecipe merges in the instrument, takes the fields of the
 * whole sound, then hands the same reader to ReadLayer, which descends through the groups. Fields
 * that suit only some layers are taken only there, and the reader's Finish refuses what is left,
 * so a field in the wrong place is an error and not silently ignored.
 */
#include "content/sound/RecipeReader.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "content/sound/RecipeFields.h"
#include "content/sound/Score.h"

namespace Tools {
namespace {

using Base::Json;

// Duration starts at 1 ms and not at 0 because the envelope divides by the release when the layer
// is played.
constexpr Limits Time{0, 600}, Duration{0.001f, 600}, Gain{0, 100}, Share{0, 1}, Semitones{-60, 60}, Quality{0.1f, 200};
constexpr int DeepestNesting = 12;
constexpr float EffectLoudness = -18, LoopLoudness = -23;

/// The layer's own fields over those of the instrument it uses.
Json WithInstrument(Json layer, const Json& instruments, const std::string& place) {
    // Follows a chain of instruments, at most 12 merges long. A layer that is no object has no
    // "use", passes through unchanged and is refused by RecipeFields.
    for (int depth = 0; layer.contains("use"); ++depth) {
        const Json name = layer["use"];
        const auto instrument = name.is_string() ? instruments.find(name.get<std::string>()) : instruments.end();
        if (instrument == instruments.end() || !instrument->is_object()) {
            throw Base::ContentError(fmt::format("{}.use: there is no instrument {}", place, name.dump()));
        }
        if (depth == DeepestNesting) throw Base::ContentError(place + ".use: the instrument uses itself");
        // Erased before the merge, so a "use" in the result is the instrument's own and the loop
        // goes on with it. {use: bell, gain: 0.5} over bell {use: tone, gain: 1, decay: 2} gives
        // {use: tone, gain: 0.5, decay: 2}.
        layer.erase("use");
        Json merged = *instrument;
        // The merge is shallow: a list such as partials is replaced whole, not item by item.
        merged.update(layer);
        layer = std::move(merged);
    }
    return layer;
}

Partial ReadPartial(const RecipeFields& fields, const Json& row) {
    // A lone partial still needs the outer list, [[1, 0.5]]; in [1, 0.5] the rows would be bare
    // numbers, which fail here.
    if (!row.is_array() || row.size() < 2 || row.size() > 3) fields.Fail("partials", "each is [ratio, gain, life]");
    return {fields.ToNumber(row[0], "partials", {0.01f, 100}), fields.ToNumber(row[1], "partials", Gain),
            row.size() == 3 ? fields.ToNumber(row[2], "partials", {0.001f, 1}) : 1};
}

void ReadTone(RecipeFields& fields, Source& source) {
    if (const auto rows = fields.TakeList("partials"); !rows.empty()) {
        // The default partial goes, or it would sound along with those listed.
        source.Partials.clear();
        for (const Json* row : rows) source.Partials.push_back(ReadPartial(fields, *row));
    }
    source.Detune = fields.TakeNumber("detune", {0, 1200}).value_or(source.Detune);
    source.FmDepth = fields.TakeCurve("fm", {0, 50});
    source.FmRatio = fields.TakeNumber("fmRatio", {0.01f, 50}).value_or(source.FmRatio);
}

Source ReadSource(RecipeFields& fields) {
    const auto wave = Base::TryParseEnum<Waveform>(fields.TakeText("wave").value_or(""));
    if (!wave || !Base::IsDeclared(*wave)) fields.Fail("wave", "a layer needs a known wave, or layers");
    Source source{.Wave = *wave};
    // Noise takes no pitch or bend, so Finish refuses them on a noise layer.
    if (!IsNoise(*wave)) {
        source.Pitch = fields.TakeCurve("pitch", Hertz, true);
        source.Bend = fields.TakeCurve("bend", Semitones).value_or(source.Bend);
    }
    if (!IsNoise(*wave) && *wave != Waveform::Pluck) ReadTone(fields, source);
    if (*wave == Waveform::Pluck)
        source.Brightness = fields.TakeNumber("brightness", Share).value_or(source.Brightness);
    if (*wave == Waveform::Crackle) source.Density = fields.TakeCurve("density", {0, 20000}).value_or(source.Density);
    return source;
}

Band ReadFormant(RecipeFields fields) {
    const std::optional<Curve> frequency = fields.TakeCurve("hz", Hertz, true);
    if (!frequency) fields.Fail("hz", "is missing");
    Band band{*frequency, fields.TakeNumber("q", Quality).value_or(6), fields.TakeNumber("gain", Gain).value_or(1)};
    fields.Finish();
    return band;
}

Filters ReadFilters(RecipeFields& fields) {
    // About 1 / sqrt(2), the highest q at which a two-pole low or high pass has no peak near its
    // corner.
    constexpr float Flat = 0.707f;
    Filters filters;
    if (const auto hertz = fields.TakeCurve("highpass", Hertz, true)) filters.Highpass = Band{*hertz, Flat};
    if (const auto hertz = fields.TakeCurve("lowpass", Hertz, true)) {
        // Taken only beside a lowpass; a resonance alone is left over for Finish to refuse.
        filters.Lowpass = Band{*hertz, fields.TakeNumber("resonance", Quality).value_or(Flat)};
    }
    if (const auto hertz = fields.TakeCurve("bandpass", Hertz, true)) {
        filters.Bands.push_back({*hertz, fields.TakeNumber("q", Quality).value_or(1)});
    }
    for (const Json* formant : fields.TakeList("formants")) {
        filters.Bands.push_back(ReadFormant(fields.Inner(*formant, "formants")));
    }
    filters.Drive = fields.TakeNumber("drive", {0, 100}).value_or(0);
    return filters;
}

Envelope ReadEnvelope(RecipeFields& fields) {
    return {.Attack = fields.TakeAmount("attack", Time),
            .Decay = fields.TakeAmount("decay", Duration),
            .Length = fields.TakeAmount("length", Duration),
            .Release = fields.TakeAmount("release", Duration)};
}

std::vector<Note> ReadNotes(RecipeFields& fields) {
    const std::optional<std::string> text = fields.TakeText("notes");
    if (!text) return {};
    // The bar and strum are taken once the text is known to exist, so without notes they are
    // refused.
    const Meter meter{.SecondsPerBeat = fields.SecondsPerBeat(),
                      .BeatsPerBar = fields.TakeNumber("bar", {1, 64}).value_or(0),
                      .Strum = fields.TakeNumber("strum", Time).value_or(0)};
    try {
        return ReadScore(*text, meter);
    } catch (const Base::FormatError& error) {
        fields.Fail("notes", error.what());
    }
}

Timing ReadTiming(RecipeFields& fields) {
    Timing timing;
    timing.At = fields.TakeAmount("at", Time).value_or(timing.At);
    timing.Repeat = fields.TakeAmount("repeat", {0, 5000}).value_or(timing.Repeat);
    timing.Every = fields.TakeAmount("every", Time).value_or(timing.Every);
    timing.Scatter = fields.TakeNumber("scatter", Time);
    timing.Fade = fields.TakeNumber("fade", {0, 2}).value_or(timing.Fade);
    timing.Step = fields.TakeNumber("step", Semitones).value_or(timing.Step);
    timing.Jitter = fields.TakeNumber("jitter", Time).value_or(timing.Jitter);
    timing.Notes = ReadNotes(fields);
    return timing;
}

Layer ReadLayer(RecipeFields& fields, const Json& instruments, int depth) {
    // Stops an instrument whose layers use it again. WithInstrument cannot see this, as its count
    // starts afresh for each child. Honest nesting beyond 12 levels is refused too.
    if (depth > DeepestNesting) fields.Fail("layers", "an instrument contains itself");
    Layer layer;
    for (const Json* child : fields.TakeList("layers")) {
        const std::string place = fmt::format("{}.layers[{}]", fields.Place(), layer.Layers.size());
        const Json json = WithInstrument(*child, instruments, place);
        // Refers to json, which has to live until the child is read. The tempo passes down, so
        // beats mean the same in every layer.
        RecipeFields childFields{json, place, fields.SecondsPerBeat()};
        layer.Layers.push_back(ReadLayer(childFields, instruments, depth + 1));
    }
    // A group has no source, so a wave beside layers stays untaken and is refused.
    if (layer.Layers.empty()) layer.Source = ReadSource(fields);
    layer.Filters = ReadFilters(fields);
    layer.Envelope = ReadEnvelope(fields);
    layer.Timing = ReadTiming(fields);
    layer.Gain = fields.TakeCurve("gain", Gain).value_or(layer.Gain);
    layer.Transpose = fields.TakeAmount("transpose", Semitones).value_or(layer.Transpose);
    layer.Pan = fields.TakeAmount("pan", {-1, 1}).value_or(layer.Pan);
    fields.Finish();
    return layer;
}

Room ReadRoom(RecipeFields fields) {
    Room room;
    room.Time = fields.TakeNumber("time", {0.05f, 20}).value_or(room.Time);
    room.Mix = fields.TakeNumber("mix", Share).value_or(room.Mix);
    room.Damping = fields.TakeNumber("damping", Share).value_or(room.Damping);
    fields.Finish();
    return room;
}

}  // namespace

Recipe ReadRecipe(const Json& json, const Json& instruments, const std::string& place) {
    const Json merged = WithInstrument(json, instruments, place);
    RecipeFields fields{merged, place, Meter{}.SecondsPerBeat};
    // Comes before the other fields, since they may be given in beats: at a tempo of 120, a loop
    // of "8b" is 4 s.
    if (const auto tempo = fields.TakeNumber("tempo", {10, 2000})) fields.SetSecondsPerBeat(60 / *tempo);

    Recipe recipe;
    recipe.Loop = fields.TakeNumber("loop", {0.05f, 600});
    recipe.Loudness = fields.TakeNumber("loudness", {-60, -6}).value_or(recipe.Loop ? LoopLoudness : EffectLoudness);
    recipe.Stereo = fields.TakeFlag("stereo");
    // Whole numbers up to a million are exact in a float; a fraction is cut off.
    recipe.Seed = static_cast<int>(fields.TakeNumber("seed", {0, 1e6f}).value_or(0));
    if (const Json* room = fields.Take("room")) recipe.Room = ReadRoom(fields.Inner(*room, "room"));
    // Must come after the fields above, because ReadLayer ends with Finish and would refuse any
    // not yet taken.
    recipe.Root = ReadLayer(fields, instruments, 0);
    return recipe;
}

}  // namespace Tools
