/*
 * Checks text from markup and raw bytes through to lines, fitting and translation. Canvas tests
 * build objects from JSON, change them with SetText and read the result through TextOf, Texts and
 * TextFaults, while the line-breaking tests skip the canvas and go through LinesOf. FontLibrary,
 * LineBreaker and FixedTexts are instances held by the app, so a language chosen on one holds for
 * later layouts in that test and must be set before the lines are asked for.
 */
#include <fmt/ranges.h>

#include "base/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FixedTexts.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/TextLayout.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Texting : public InterfaceFixture {
protected:
    // Lays the text out at size 40 and rebuilds each line from its glyphs' code points, so results
    // compare as UTF-8. The range from Begin to End is half-open. The string is added before its
    // glyphs are read, so an empty line still yields "".
    static std::vector<std::string> LinesOf(std::string_view text, float width) {
        const TextLayout layout{text, {.Size = 40}, App().Instance<FontLibrary>(), App().Instance<LineBreaker>()};
        std::vector<std::string> lines;
        for (const TextLine& line : layout.Break(width).Lines) {
            lines.emplace_back();
            for (auto i = line.Begin; i < line.End; ++i)
                AppendUtf8(lines.back(), layout.Glyphs()[i].Character.CodePoint);
        }
        return lines;
    }
};

TEST(RichText, TagsNestByKindWhateverTheOrderOfClosing) {
    // The five runs are a, b, c, d and e. Closing size before color ends only the size, so c is
    // back at 50 but still grey. The </b> before d closes nothing and must leave no trace.
    const auto text =
        ParseRichText(R"(a<size=36><color="grey">b</size>c</color></b>d<b><color=#FF4E4E80>e)", {.Size = 50});
    // This must stop the test on failure, as the lines below index up to 4.
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].Size, 36);
    EXPECT_EQ(text[2].Size, 50);
    EXPECT_EQ(text[2].Tint, Color::Rgb(0x5E5E5E));
    EXPECT_FALSE(text[3].Tint || text[3].Bold);
    EXPECT_TRUE(text[4].Bold);
    // The last two digits are alpha: 0x80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(text[4].Tint->A, 0.5, 0.01);
}

TEST_F(Texting, UnknownTagsAndBadBytesAreShownHarmlessly) {
    ShowOnCanvas(R"({"name": "It", "Text": {}})");
    // Tags that are unknown, unfinished or hold bad values stay as written. In the last case FF
    // becomes U+FFFD, the control byte 01 vanishes, and E3, which opens a three-byte sequence that
    // never comes, becomes one U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"1 < 2 <blink>x</blink>", "1 < 2 <blink>x</blink>"},
        {"<size=1e9>a<size=NaN><color=#12>", "<size=1e9>a<size=NaN><color=#12>"},
        {"<b", "<b"},
        {"a\xFF\x01z\xE3", "a\uFFFDz\uFFFD"},
    };
    for (const auto& [written, shown] : cases) {
        Get<Text>("It").SetText(written);
        EXPECT_EQ(TextOf("It"), shown);
        EXPECT_THAT(TextFaults(), IsEmpty());
    }
}

// A text from outside, such as an id in a save, has no length of its own: laid out whole it can take any memory.
TEST_F(Texting, AnEndlessTextIsCutWhereItIsShown) {
    ShowOnCanvas(R"({"name": "It", "Text": {}})");
    std::string endless;
    for (int times = 0; times < 100'000; ++times) endless += "ж";
    Get<Text>("It").SetText(endless);
    // A text is shown up to its 2,000th character.
    constexpr std::size_t MostShown = 2000;
    const std::string shown = TextOf("It");
    // Sizes are in bytes: ж takes 2 and the ellipsis 3, so 2000 * 2 + 3 = 4003. The ellipsis comes
    // on top of the 2,000 characters.
    EXPECT_EQ(shown.size(), MostShown * std::string("ж").size() + std::string("…").size());
    EXPECT_TRUE(shown.ends_with("ж…"));
    // A text of exactly the limit stays whole, with no ellipsis.
    const std::string whole(MostShown, 'a');
    Get<Text>("It").SetText(whole);
    EXPECT_EQ(TextOf("It"), whole);
}

TEST_F(Texting, LinesBreakWhereTheScriptAllows) {
    EXPECT_THAT(LinesOf("warm fire here", 220), ElementsAre("warm fire", "here"));
    EXPECT_THAT(LinesOf("a\n\nб", 500), ElementsAre("a", "", "б"));
    // The no-break space keeps the number in one piece; the break falls at the plain space.
    EXPECT_THAT(LinesOf("10\u00A0000 coins", 150), ElementsAre("10\u00A0000", "coins"));
    // Even a width too small for one letter puts a letter on each line.
    EXPECT_THAT(LinesOf("WW", 1), ElementsAre("W", "W"));
}

/// Each width from one that holds the longest word or phrase to one that holds the whole text.
std::vector<float> WidthsFor(std::string_view text) {
    std::vector<float> widths;
    // The 40 is the font size in LinesOf and must change with it. Characters are counted, not
    // bytes: 15 of them give 360 to 600, which is 13 widths. Fewer than 9 give no width at all,
    // and the caller's loop would then check nothing.
    for (float width = 360; width <= 40.f * static_cast<float>(DecodeUtf8(text).size()); width += 20) {
        widths.push_back(width);
    }
    return widths;
}

TEST_F(Texting, JapaneseBreaksBetweenPhrasesAndNeverInsideAWord) {
    App().Instance<LineBreaker>().UseLanguage("jp");
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"セーブデータを読み込めなかったため、新しいゲームを始めました。",
         {"データ", "新しい", "ゲーム", "始めました。"}},
        {"一度の購入で、3日間毎日ギフトを受け取る。", {"購入で、", "3日間", "毎日", "ギフト", "受け取る。"}},
        {"ところへ木を運んで、ロープとデータを取る", {"ところへ", "運んで、", "ロープ", "データ", "取る"}},
    };
    for (const auto& [text, words] : cases) {
        for (const float width : WidthsFor(text)) {
            const std::vector<std::string> lines = LinesOf(text, width);
            for (const std::string_view word : words) {
                // A word split by a break is whole in no line, so finding it in any one line is
                // enough.
                EXPECT_TRUE(std::ranges::any_of(
                    lines, [&](const std::string& line) { return line.find(word) != std::string::npos; }))
                    << word << " is split at " << width << ": " << fmt::format("{}", fmt::join(lines, " / "));
            }
            for (const std::string& line : lines) {
                for (const std::string_view never : {"。", "、", "ー", "ッ", "っ", "ょ"}) {
                    EXPECT_FALSE(line.starts_with(never)) << line << " at " << width;
                }
            }
        }
    }
}

TEST_F(Texting, PolishAndUkrainianBreakAtSpacesAndAfterHyphensOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"pl", "Uratuj pozostałych mieszkańców: 2. Biało-czerwony sztandar nad kuźnią, tu brakuje kowala!"},
        {"uk", "Зілля швидкості пришвидшує біг на 5 хв. Тут бракує коваля, а м'ясо й п'ять дрів — у Мисливиці."},
    };
    for (const auto& [language, text] : cases) {
        App().Instance<LineBreaker>().UseLanguage(language);
        for (const float width : WidthsFor(text)) {
            const std::vector<std::string> lines = LinesOf(text, width);
            std::string joined = lines.front();
            // Undoes the breaks: a space goes between lines, but nothing after a hyphen, so
            // "Biało-" and "czerwony" join as written. A break anywhere else would leave an extra
            // space and the texts would differ.
            for (std::size_t i = 1; i < lines.size(); ++i) joined += (joined.ends_with('-') ? "" : " ") + lines[i];
            EXPECT_EQ(joined, text) << language << " at " << width << ": "
                                    << fmt::format("{}", fmt::join(lines, " / "));
            for (const std::string& line : lines) {
                EXPECT_FALSE(line.starts_with(",") || line.starts_with("!") || line.starts_with(".")) << line;
            }
        }
    }
}

TEST_F(Texting, LinesFollowTheLanguageThatTheTextsAreIn) {
    // The same text breaks between phrases in Japanese and wherever ideographs allow in English.
    const std::string_view text = "セーブデータを読み込めなかった";
    App().Instance<FixedTexts>().UseLanguage("en");
    const std::vector<std::string> english = LinesOf(text, 400);
    // Only FixedTexts is switched here, yet the breaks must change, so the choice has to reach the
    // LineBreaker too.
    App().Instance<FixedTexts>().UseLanguage("jp");
    EXPECT_THAT(LinesOf(text, 400), ElementsAre("セーブデータを読み", "込めなかった"));
    EXPECT_NE(LinesOf(text, 400), english) << fmt::format("{}", fmt::join(english, " / "));
}

TEST_F(Texting, ShrinksToItsLeastSizeAndThenReportsOverflow) {
    ShowOnCanvas(R"({"name": "It", "Rect": {"size": [240, 60]}, "Text": {"size": 48, "text": "Достопримеч"}})");
    Text& text = Get<Text>("It");
    // The text is wider than its 240 box by preference yet has no fault, so it is shrunk to fit.
    EXPECT_GT(text.PreferredSize().X, 240);
    EXPECT_THAT(TextFaults(), IsEmpty());

    text.SetText("Достопримечательность");
    EXPECT_THAT(TextFaults(), ElementsAre(HasSubstr("Test/It: \"Достопримечательность\" overflows 240x60")));
    text.SetText("\U0001F43A");
    EXPECT_THAT(TextFaults(), ElementsAre("Test/It: no font has U+1F43A"));
}

TEST_F(Texting, KeyFollowsTheLookupUntilCodeWritesTheText) {
    ShowOnCanvas(R"({"name": "A", "Text": {"key": "showcase.town", "upper": true}},
                    {"name": "B", "Text": {"key": "showcase.town"}})");
    EXPECT_EQ(TextOf("A"), "TOWN");
    // Writing the text cuts B off from its key, so the switch to Russian changes A alone.
    Get<Text>("B").SetText("7");
    App().Instance<FixedTexts>().UseLanguage("ru");
    EXPECT_THAT(Texts(), ElementsAre("ГОРОД", "7"));
}

TEST_F(Texting, TheKitHoldsItsTextsInEveryLanguageAndShape) {
    Show(
        R"({"children": [{"template": "Showcase/Dialog"}, {"template": "Showcase/Controls"}, {"template": "Showcase/Hud"}]})");
    for (const PixelSize size : {PixelSize{540, 960}, PixelSize{768, 1024}, PixelSize{360, 840}}) {
        // The same objects are resized and switched in place, giving nine combinations without
        // building the templates again.
        Display().SetSize(size);
        for (const char* language : {"en", "ru", "jp"}) {
            App().Instance<FixedTexts>().UseLanguage(language);
            EXPECT_THAT(TextFaults(), IsEmpty()) << language << " at " << size.Width;
        }
    }
}

}  // namespace
}  // namespace Engine
