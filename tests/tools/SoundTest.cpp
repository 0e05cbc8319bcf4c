/*
 * Turns short recipes into signals and measures them instead of comparing samples with stored
 * ones. Make goes straight from recipe to signal, and the tests then check pitch, silence, seams,
 * loudness and peaks. Other tests pass a signal through compression and back, or run the whole
 * sounds step to compare its files and its report of faults.
 */
#include "content/sound/Compress.h"
#include "content/sound/Measure.h"
#include "content/sound/RecipeFile.h"
#include "content/sound/Synthesiser.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class Sounds : public ContentProject {
protected:
    Signal Make(const std::string& recipe) {
        // The recipe is wrapped under one name, so the first entry read back is the one wanted;
        // each call overwrites the last file.
        Write("content/sounds/test.json", R"({"Clip": )" + recipe + "}");
        return Synthesise(ReadRecipes(_project, "content/sounds/test.json").at(0));
    }
};

/// The frequency near the guess at which a quarter of a second of the signal is strongest.
float StrongestNear(float guess, const Signal& signal, float start) {
    std::pair<double, float> best;
    // Steps of 0.2 percent are about 0.4 Hz at 220 and 1.2 Hz at 622, which is why the callers
    // allow 1 and 2 Hz.
    for (float hertz = guess * 0.9f; hertz < guess * 1.1f; hertz *= 1.002f) {
        double real = 0, imaginary = 0;
        for (size_t frame = FramesIn(start); frame < FramesIn(start + 0.25); ++frame) {
            // Matching against both cosine and sine makes the strength independent of the note's
            // phase. The signal must last a quarter of a second past the start, or at() throws.
            const double angle = 2 * std::numbers::pi * hertz * frame / SampleRate;
            real += signal.Channels[0].at(frame) * std::cos(angle);
            imaginary += signal.Channels[0].at(frame) * std::sin(angle);
        }
        // Pairs compare by strength first, so the frequency is only carried along.
        best = std::max(best, {std::hypot(real, imaginary), hertz});
    }
    return best.second;
}

}  // namespace

TEST_F(Sounds, PlaysAScoreInTuneAndInTime) {
    for (const char* wave : {"sine", "saw", "pluck"}) {
        // At tempo 60 a beat lasts a second. The windows from 0.1 and 1.05 seconds lie within the
        // two notes, and 0.8 seconds falls in the rest between them. The doubled braces are fmt's
        // escape for single ones.
        const Signal tune = Make(fmt::format(R"({{"tempo": 60, "notes": "A3:1/2 - Eb5:1", "wave": "{}"}})", wave));
        EXPECT_NEAR(StrongestNear(220, tune, 0.1f), 220, 1) << wave;
        EXPECT_NEAR(StrongestNear(622, tune, 1.05f), 622.25, 2) << wave;
        EXPECT_NEAR(tune.Channels[0].at(FramesIn(0.8)), 0, 1e-3) << wave;
    }
}

TEST_F(Sounds, LoopsHaveNoSeamEvenWhereTailsCrossIt) {
    // Each layer would break a plain cut at one second: noise never repeats, 123.4 Hz ends partway
    // through a cycle, and the last starts at 0.9 with a tail far longer than what remains.
    for (const char* layer : {R"("wave": "brown", "lowpass": 300)", R"("wave": "sine", "pitch": 123.4)",
                              R"("wave": "sine", "at": 0.9, "decay": 2.5, "room": {"time": 2})"}) {
        const Signal loop = Make(fmt::format(R"({{"loop": 1, {}}})", layer));
        EXPECT_EQ(loop.Frames(), FramesIn(1));
        EXPECT_LT(SeamOf(loop), 1.5) << layer;
        EXPECT_NEAR(LoudnessOf(loop, true), -23, 0.2) << layer;
    }
    Signal cutShort = Make(R"({"loop": 1, "wave": "sine", "pitch": 100})");
    // 0.7525 seconds of 100 Hz is 75.25 cycles, so the end no longer meets the start. This shows
    // that SeamOf does notice a jump.
    cutShort.Resize(FramesIn(0.7525));
    EXPECT_GT(SeamOf(cutShort), 10);
}

// Compressed, a loop's two ends are made apart, so the decoder's small errors would meet at the seam in a step.
TEST_F(Sounds, ACookedClipSoundsAsSynthesisedAndALoopStillHasNoSeam) {
    for (const char* recipe : {R"({"loop": 4, "wave": "brown", "lowpass": 200})",
                               R"({"loop": 3, "stereo": true, "wave": "pink", "pan": "-0.8..0.8", "lowpass": 900})",
                               R"({"loop": 5, "wave": "sine", "pitch": 60, "repeat": 9, "scatter": 5, "decay": 0.3})",
                               R"({"wave": "square", "pitch": 330, "decay": 0.4})"}) {
        const Signal made = Make(recipe);
        // The flag is read from the recipe's text, so "loop" must be its first key, or the clip
        // would be compressed and measured as one that plays once.
        const bool isLoop = std::string_view(recipe).starts_with(R"({"loop")");
        const Signal heard = Decompress(Compress(made, isLoop));
        // The lengths must agree before the two signals are compared any further.
        ASSERT_EQ(heard.Frames(), made.Frames()) << recipe;
        EXPECT_EQ(heard.Channels.size(), made.Channels.size()) << recipe;
        if (isLoop) EXPECT_LT(SeamOf(heard), 1.5) << recipe;
        EXPECT_NEAR(LoudnessOf(heard, isLoop), LoudnessOf(made, isLoop), 0.5) << recipe;
        EXPECT_LT(BandDifference(made, heard), 1) << recipe;
        EXPECT_LT(heard.Peak(), 0.99) << recipe;
    }
}

TEST_F(Sounds, NothingClipsHoweverLoudItIsAskedToBe) {
    EXPECT_LT(Make(R"({"loudness": -6, "wave": "crackle", "gain": 100})").Peak(), 0.9);
}

TEST_F(Sounds, VariantsDifferAndStayTheSame) {
    Write("content/sounds/a.json", R"({"hiss": {"wave": "white", "decay": 0.1}, "Hit Hit1-2": {"use": "hiss"}})");
    CookWith({"sounds"});
    const std::string second = Asset("sounds/Hit2.ogg");
    EXPECT_NE(Asset("sounds/Hit.ogg"), second);
    // Without Force the unchanged source could be skipped, and the old file would simply be
    // compared with itself.
    CookWith({"sounds"}, {.Force = true});
    EXPECT_EQ(Asset("sounds/Hit2.ogg"), second);
}

TEST_F(Sounds, EveryFaultyRecipeIsNamed) {
    // Each fault stands in its own recipe, and all must appear in one report. In Bar, three beats
    // fill the first bar, while F4 leaves the second with 1.
    Write("content/sounds/a.json", R"({
        "self": {"layers": [{"use": "self"}]},
        "Typo": {"layers": [{"wave": "sine", "decya": 1}]},
        "Range": {"wave": "sine", "pitch": [100, -5]},
        "Bar": {"wave": "sine", "bar": 3, "notes": "C4 D4 E4 | F4 |"},
        "Endless": {"use": "self"}})");
    const std::string report = ProblemsOf({"sounds"});
    for (const char* line : {"a.json: Typo.layers[0].decya: ", "a.json: Range.pitch: -5 is not",
                             "a.json: Bar.notes: bar 2 has 1 beats", "contains itself"}) {
        EXPECT_THAT(report, testing::HasSubstr(line));
    }
}

}  // namespace Tools
