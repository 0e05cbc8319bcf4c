/*
 * Adds a command that synthesises chosen clips and reports on each. ShowSounds picks the clips,
 * then for each one either prints its figures or, with --cooked, compresses and decodes it and
 * prints how the result differs. Spectrogram tiles are collected along the way and pasted into one
 * PNG after the last clip. Both reports measure through the same function, so their figures can be
 * compared.
 */
#include "base/Errors.h"
#include "base/Text.h"
#include "content/Command.h"
#include "content/sound/Compress.h"
#include "content/sound/Measure.h"
#include "content/sound/RecipeFile.h"
#include "content/sound/Spectrogram.h"
#include "content/sound/Synthesiser.h"

namespace Tools {
namespace {

constexpr int SheetWidth = 1600, Gap = 4;
// The shortfall is in the units of loudness: a clip that asks for -16 is flagged at -19.5 but not
// at -18.5.
constexpr float NoticeableShortfall = 3, AudibleSeam = 1.5f;

// Reads every recipe file whatever is wanted, and keeps the order of files and clips. A clip is
// taken once even if several words fit it.
std::vector<NamedRecipe> ChooseClips(const Project& project, const std::vector<std::string>& wanted) {
    std::vector<NamedRecipe> clips;
    for (const std::string& file : RecipeFiles(project)) {
        for (NamedRecipe& clip : ReadRecipes(project, file)) {
            const auto matches = [&](const std::string& word) {
                // A word may be the end of the file's path, so a bare file name selects all the
                // clips in it.
                return clip.Name.starts_with(word) || file.ends_with(word);
            };
            if (wanted.empty() || std::ranges::any_of(wanted, matches)) clips.push_back(std::move(clip));
        }
    }
    if (clips.empty()) throw Base::ArgumentError("no clip matches " + Base::Join(wanted, " "));
    return clips;
}

struct Figures {
    float Loudness = 0, Peak = 0, Seam = 0;
};

Figures Measure(const NamedRecipe& clip, const Signal& signal) {
    const bool isLoop = clip.Recipe.Loop.has_value();
    // A one-shot gets a seam of 0, which stays under the warning threshold in both reports.
    return {LoudnessOf(signal, isLoop), DecibelsOf(signal.Peak()), isLoop ? SeamOf(signal) : 0};
}

void PrintFigures(const NamedRecipe& clip, const Signal& signal) {
    const bool isLoop = clip.Recipe.Loop.has_value();
    const Figures figures = Measure(clip, signal);
    // The widths match the heading that ShowSounds prints, so both must change together. A
    // one-shot leaves its seam column blank.
    fmt::print("{:<32} {:>7.2f} {:>8.1f} {:>6.1f} {:>5}{}{}\n", clip.Name, SecondsOf(signal.Frames()), figures.Loudness,
               figures.Peak, isLoop ? fmt::format("{:.2f}", figures.Seam) : "",
               figures.Loudness < clip.Recipe.Loudness - NoticeableShortfall ? "  too spiky to reach its loudness" : "",
               figures.Seam > AudibleSeam ? "  clicks at the seam" : "");
}

/// The clip as cooked beside the clip as synthesised: the size of its file and the time to decode it, then how far
/// its loudness has moved, its peak, its seam and how far its octave bands have moved.
struct Cooked {
    Signal Heard;
    size_t Bytes = 0;
    double DecodeMilliseconds = 0;
};

Cooked Cook(const NamedRecipe& clip, const Signal& signal) {
    const std::string file = Compress(signal, clip.Recipe.Loop.has_value());
    // Compression is already done here, so the timer covers decoding alone.
    const auto start = std::chrono::steady_clock::now();
    Signal heard = Decompress(file);
    const std::chrono::duration<double, std::milli> decoding = std::chrono::steady_clock::now() - start;
    return {std::move(heard), file.size(), decoding.count()};
}

void PrintComparison(const NamedRecipe& clip, const Signal& signal, const Cooked& cooked) {
    const bool isLoop = clip.Recipe.Loop.has_value();
    const Figures before = Measure(clip, signal), after = Measure(clip, cooked.Heard);
    const float seconds = SecondsOf(signal.Frames());
    // For 24576 bytes over 2 seconds the row shows 24.0 KiB and 98 kbps. A positive move means
    // that cooking made the clip louder, and a peak of 0 dB or more that a sample reached full
    // scale.
    fmt::print("{:<32} {:>7.2f} {:>3} {:>7.1f} {:>5.0f} {:>7.1f} {:>+8.2f} {:>6.2f} {:>5} {:>6.2f}{}{}\n", clip.Name,
               seconds, signal.Channels.size(), cooked.Bytes / 1024.f, cooked.Bytes * 8 / seconds / 1000,
               cooked.DecodeMilliseconds, after.Loudness - before.Loudness, after.Peak,
               isLoop ? fmt::format("{:.2f}", after.Seam) : "", BandDifference(signal, cooked.Heard),
               after.Seam > AudibleSeam ? "  clicks at the seam" : "", after.Peak >= 0 ? "  clips" : "");
}

Engine::Bitmap Arrange(const std::vector<Engine::Bitmap>& tiles, int columns) {
    const int count = static_cast<int>(tiles.size()), rowHeight = tiles.front().Height() + Gap;
    // Rounds the rows up: 5 tiles in 4 columns need (5 + 3) / 4 = 2. There must be at least one
    // tile, since the first sets the row height.
    Engine::Bitmap sheet{SheetWidth, (count + columns - 1) / columns * rowHeight, {70, 70, 80, 255}};
    for (int tile = 0; tile < count; ++tile) {
        sheet.Paste(tiles[tile], tile % columns * (SheetWidth / columns), tile / columns * rowHeight);
    }
    return sheet;
}

void ShowSounds(const Project& project, const Arguments& arguments) {
    const std::vector<NamedRecipe> clips = ChooseClips(project, arguments.Operands);
    const bool compares = arguments.Has("--cooked");
    // A comparison adds its tiles in pairs, so two columns put each clip's versions side by side.
    const int columns = compares ? 2 : clips.size() <= 3 ? 1 : 4;
    std::vector<Engine::Bitmap> tiles;
    if (compares) {
        fmt::print("{:<32} {:>7} {:>3} {:>7} {:>5} {:>7} {:>8} {:>6} {:>5} {:>6}\n", "clip", "seconds", "ch", "KiB",
                   "kbps", "decode", "moved", "peak", "seam", "bands");
    } else {
        fmt::print("{:<32} {:>7} {:>8} {:>6} {:>5}\n", "clip", "seconds", "loudness", "peak", "seam");
    }
    size_t bytes = 0;
    double decoding = 0;
    for (const NamedRecipe& clip : clips) {
        // A silent recipe throws here, after earlier rows are printed but before any sheet is
        // written.
        const Signal signal = Synthesise(clip);
        const std::string title = fmt::format("{}  {:.2f} s", clip.Name, SecondsOf(signal.Frames()));
        // Four columns give 1600 / 4 - 4 = 396 pixels, which leaves the gap as background.
        const int width = SheetWidth / columns - Gap;
        if (!compares) {
            PrintFigures(clip, signal);
            if (arguments.Has("--sheet")) tiles.push_back(DrawSpectrogram(signal, title, width));
            continue;
        }
        const Cooked cooked = Cook(clip, signal);
        PrintComparison(clip, signal, cooked);
        bytes += cooked.Bytes;
        decoding += cooked.DecodeMilliseconds;
        if (!arguments.Has("--sheet")) continue;
        tiles.push_back(DrawSpectrogram(signal, title + "  synthesised", width));
        tiles.push_back(DrawSpectrogram(cooked.Heard, title + "  as cooked", width));
    }
    if (compares) fmt::print("{} clips, {:.1f} MiB, decoded in {:.0f} ms\n", clips.size(), bytes / 1048576.f, decoding);
    // Tiles exist only when --sheet was given, so its value is not asked for otherwise.
    if (!tiles.empty()) Arrange(tiles, columns).WritePng(arguments.Value("--sheet"));
}

const Registered<Command> command{{
    .Name = "sounds",
    .Help = "Synthesise clips and print their loudness, peak and loop seam, or compare them with the cooked files",
    .Operands = "Beginnings of clip names, or recipe files; all clips when none is given",
    .Options = {{"--sheet", "Draw their spectrograms to this PNG file"},
                {"--cooked",
                 "Compare each with the file it is cooked to: size, decoding time, and how far its loudness, "
                 "peak, seam and octave bands moved",
                 true}},
    .Run = ShowSounds,
}};

}  // namespace
}  // namespace Tools
