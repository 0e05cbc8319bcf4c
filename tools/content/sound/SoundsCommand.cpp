#include "base/Errors.h"
#include "base/Text.h"
#include "content/Command.h"
#include "content/sound/Measure.h"
#include "content/sound/RecipeFile.h"
#include "content/sound/Spectrogram.h"
#include "content/sound/Synthesiser.h"

namespace Tools {
namespace {

constexpr int SheetWidth = 1600, Gap = 4;
constexpr float NoticeableShortfall = 3, AudibleSeam = 1.5f;

std::vector<NamedRecipe> ChooseClips(const Project& project, const std::vector<std::string>& wanted) {
    std::vector<NamedRecipe> clips;
    for (const std::string& file : RecipeFiles(project)) {
        for (NamedRecipe& clip : ReadRecipes(project, file)) {
            const auto matches = [&](const std::string& word) {
                return clip.Name.starts_with(word) || file.ends_with(word);
            };
            if (wanted.empty() || std::ranges::any_of(wanted, matches)) clips.push_back(std::move(clip));
        }
    }
    if (clips.empty()) throw Base::ArgumentError("no clip matches " + Base::Join(wanted, " "));
    return clips;
}

void PrintFigures(const NamedRecipe& clip, const Signal& signal) {
    const bool isLoop = clip.Recipe.Loop.has_value();
    const float loudness = LoudnessOf(signal, isLoop);
    const float seam = isLoop ? SeamOf(signal) : 0;
    fmt::print("{:<32} {:>7.2f} {:>8.1f} {:>6.1f} {:>5}{}{}\n", clip.Name, SecondsOf(signal.Frames()), loudness,
               DecibelsOf(signal.Peak()), isLoop ? fmt::format("{:.2f}", seam) : "",
               loudness < clip.Recipe.Loudness - NoticeableShortfall ? "  too spiky to reach its loudness" : "",
               seam > AudibleSeam ? "  clicks at the seam" : "");
}

Engine::Bitmap Arrange(const std::vector<Engine::Bitmap>& tiles, int columns) {
    const int count = static_cast<int>(tiles.size()), rowHeight = tiles.front().Height() + Gap;
    Engine::Bitmap sheet{SheetWidth, (count + columns - 1) / columns * rowHeight, {70, 70, 80, 255}};
    for (int tile = 0; tile < count; ++tile) {
        sheet.Paste(tiles[tile], tile % columns * (SheetWidth / columns), tile / columns * rowHeight);
    }
    return sheet;
}

void ShowSounds(const Project& project, const Arguments& arguments) {
    const std::vector<NamedRecipe> clips = ChooseClips(project, arguments.Operands);
    const int columns = clips.size() <= 3 ? 1 : 4;
    std::vector<Engine::Bitmap> tiles;
    fmt::print("{:<32} {:>7} {:>8} {:>6} {:>5}\n", "clip", "seconds", "loudness", "peak", "seam");
    for (const NamedRecipe& clip : clips) {
        const Signal signal = Synthesise(clip);
        PrintFigures(clip, signal);
        if (!arguments.Has("--sheet")) continue;
        const std::string title = fmt::format("{}  {:.2f} s", clip.Name, SecondsOf(signal.Frames()));
        tiles.push_back(DrawSpectrogram(signal, title, SheetWidth / columns - Gap));
    }
    if (!tiles.empty()) Arrange(tiles, columns).WritePng(arguments.Value("--sheet"));
}

const Registered<Command> command{{
    .Name = "sounds",
    .Help = "Synthesise clips and print their loudness, peak and loop seam",
    .Operands = "Beginnings of clip names, or recipe files; all clips when none is given",
    .Options = {{"--sheet", "Draw their spectrograms to this PNG file"}},
    .Run = ShowSounds,
}};

}  // namespace
}  // namespace Tools
