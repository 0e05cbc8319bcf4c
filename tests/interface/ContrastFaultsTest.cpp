/*
 * Checks how texts that stand out too little from their ground are found. FindContrastFaults is
 * given a function that returns a picture of what lies behind the texts, and the tests paint that
 * picture themselves, in one colour or in two halves. The texts are hidden while the function runs
 * and shown again afterwards. A fault is a string with the path of the text and what is wrong; a
 * text that reads well gives none.
 */
#include "engine/ui/Text.h"
#include "inspection/ContrastFaults.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FaultsOfContrast : public InterfaceFixture {
protected:
    /// What lies behind the texts: one colour over the whole screen, drawn while every text is hidden.
    std::vector<std::string> FaultsOn(unsigned ground) {
        return FindContrastFaults([&] {
            // This runs in the middle of the search, when the texts must already be hidden; one
            // still visible would be measured against itself.
            for (const Ref<Text>& text : FindAll("Test").at(0)->GetComponentsInChildren<Text>())
                EXPECT_EQ(text->Alpha(), 0) << text->Owner().Path() << " is drawn behind itself";
            const Color color = Color::Rgb(ground);
            return Bitmap(Display().Width(), Display().Height(),
                          {static_cast<std::uint8_t>(color.R * 255), static_cast<std::uint8_t>(color.G * 255),
                           static_cast<std::uint8_t>(color.B * 255), 255});
        });
    }
};

TEST_F(FaultsOfContrast, ATextKeepsTheContrastOfItsSizeOrOfItsOutline) {
    constexpr unsigned Cream = 0xfffaf0, Parchment = 0xf6e4bb, Night = 0x101a2e;
    struct Case {
        const char* Rule;
        const char* Text;
        unsigned Ground;
        const char* Fault;  // none when it reads
    };
    // The same brown on cream, about 4:1, fails at size 40, passes at 56 and fails again at 56 in
    // the light font, so size and weight both decide. An outline of 4 makes up for a ground too
    // close to the letters, while an outline of 1 does not.
    const Case cases[] = {
        {"yellow on cream, as the settings' messages once were", R"("size": 28, "color": "#ffd34e")", Cream,
         "\"Saved\" in #ffd34e keeps 1.37:1 of the 4.5:1 it needs"},
        {"ink on parchment", R"("size": 28, "color": "#57331a")", Parchment, nullptr},
        {"4:1 is too little for a small text", R"("size": 40, "color": "#9a7a50")", Cream, "of the 4.5:1 it needs"},
        {"and enough for a large bold one", R"("size": 56, "color": "#9a7a50")", Cream, nullptr},
        {"but not for a light face of that size", R"("size": 56, "font": "light", "color": "#9a7a50")", Cream,
         "of the 4.5:1 it needs"},
        {"cream on cream is read against its thick outline",
         R"("size": 40, "color": "#fffaf0", "outline": 4, "outlineColor": "#3b2213")", Cream, nullptr},
        {"but not against a hairline", R"("size": 40, "color": "#fffaf0", "outline": 1, "outlineColor": "#3b2213")",
         Cream, "keeps 1.00:1"},
        {"pale letters in a pale outline read on the night",
         R"("size": 40, "color": "#fffaf0", "outline": 4, "outlineColor": "#fff3c9")", Night, nullptr},
        {"a word coloured by a tag", R"("size": 28, "color": "#57331a", "text": "Saved <color=#ffd34e>now</color>")",
         Cream, "in #ffd34e"},
        {"half faded out", R"("size": 40, "color": ["#57331a", 0.3])", Cream, "of the 4.5:1 it needs"},
    };
    for (const Case& one : cases) {
        // A case that brings its own text, as the one with the colour tag does, is used as it
        // stands; the others get the word Saved.
        const bool worded = std::string_view(one.Text).find("\"text\"") != std::string_view::npos;
        const std::string text = worded ? one.Text : std::string(one.Text) + R"(, "text": "Saved")";
        const Ref<SceneObject> shown =
            ShowOnCanvas(R"({"name": "Message", "Rect": {"size": [600, 120]}, "Text": {)" + text + "}}");
        if (one.Fault) {
            // ElementsAre with a single matcher also demands that there is exactly one fault.
            EXPECT_THAT(FaultsOn(one.Ground), ElementsAre(AllOf(HasSubstr("Test/Message"), HasSubstr(one.Fault))))
                << one.Rule;
        } else {
            EXPECT_THAT(FaultsOn(one.Ground), IsEmpty()) << one.Rule;
        }
        // The next case shows another Message, so this one has to be gone first, or its fault
        // would be found as well.
        shown->Destroy();
        Step();
    }
}

TEST_F(FaultsOfContrast, WhatLiesBehindIsMeasuredUnderTheLettersAndTheyAreDrawnAgainAfter) {
    ShowOnCanvas(
        R"({"name": "Dark", "Rect": {"size": [600, 120], "at": [0, 300]}, "Text": {"text": "Night", "color": "#101a2e"}},
                    {"name": "Light", "Rect": {"size": [600, 120], "at": [0, -300]}, "Text": {"text": "Snow", "color": "#fffaf0"}})");
    // The upper half of the screen is dark, the lower half light: each text lies on the one that hides it.
    const auto faults = FindContrastFaults([&] {
        Bitmap picture(Display().Width(), Display().Height(), {255, 250, 240, 255});
        // Picture rows count from the top while the layout's y grows upward, so Dark at 300 lies
        // in these dark rows and Light at -300 below them. On the opposite halves both texts would
        // read well.
        for (int y = 0; y < picture.Height() / 2; ++y) {
            for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = {16, 26, 46, 255};
        }
        return picture;
    });
    EXPECT_THAT(faults, ElementsAre(HasSubstr("Test/Dark \"Night\""), HasSubstr("Test/Light \"Snow\"")));
    // Hiding the texts for the picture must not outlast the search.
    EXPECT_EQ(Get<Text>("Dark").Alpha(), 1);
    EXPECT_EQ(Get<Text>("Light").Alpha(), 1);
}

TEST_F(FaultsOfContrast, ATextThatAWindowFadesOrCutsIsReadOnceScrolledTo) {
    // Yellow on cream, in a list's window that fades out along its upper and lower sides.
    ShowOnCanvas(R"({"name": "Window", "Rect": {"size": [600, 400]}, "Mask": {"softness": [0, 40]}, "children": [
        {"name": "Inside", "Rect": {"size": [500, 60]}, "Text": {"text": "Saved", "size": 28, "color": "#ffd34e"}},
        {"name": "Fading", "Rect": {"size": [500, 60], "at": [0, -172]}, "Text": {"text": "Saved", "size": 28, "color": "#ffd34e"}},
        {"name": "Cut", "Rect": {"size": [500, 60], "at": [0, 200]}, "Text": {"text": "Saved", "size": 28, "color": "#ffd34e"}}]})");
    // The window reaches from -200 to 200 and fades over the last 40. Inside, at -30 to 30, is
    // clear of that and reported. Fading spans -202 to -142 and Cut 170 to 230, so both run into a
    // faded side and are left out, though their colours are the same.
    EXPECT_THAT(FaultsOn(0xfffaf0), ElementsAre(HasSubstr("Test/Window/Inside")));
}

}  // namespace
}  // namespace Engine
