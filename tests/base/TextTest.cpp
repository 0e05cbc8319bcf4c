/*
 * Checks splitting and renaming of text, UTF-8 handling, number parsing and the placeholders of
 * Format. Numbers and dates must look the same under any locale, because saved text has to be
 * readable on another device. The Try parsers give an empty result on bad text, where ParseBool
 * throws.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

#include <locale>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Runtime.h"

namespace Base {
namespace {

// Leaves 3 undeclared, so that a value without a name can be printed.
BOREA_ENUM(Cargo, Wood, WaterBucket = 7);

TEST(Text, SplitKeepsEmptyPiecesAndJoinRestoresThem) {
    // Four commas always make five pieces, empty ones included, which is what lets Join rebuild
    // the text.
    EXPECT_THAT(Split(",a,,b,", ','), testing::ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), testing::ElementsAre(""));
    EXPECT_EQ(Join(Split(",a,,b,", ','), ";"), ";a;;b;");
}

TEST(Text, SeparatesTheWordsOfNames) {
    // A run of capitals is one word up to the capital that starts the next, so ABTest splits after
    // AB. Only the kebab form separates the digit, and it keeps an underscore that is already
    // there.
    const std::array<const char*, 3> cases[] = {
        {"InterstitialAfterDelay", "interstitial_after_delay", "interstitial-after-delay"},
        {"ABTest", "ab_test", "ab-test"},
        {"Level2B", "level2b", "level-2b"},
        {"ad_rewarded", "ad_rewarded", "ad_rewarded"},
    };
    for (const auto& [name, snake, kebab] : cases) {
        EXPECT_EQ(AsSnakeCase(name), snake);
        EXPECT_EQ(AsKebabCase(name), kebab);
    }
    EXPECT_EQ(MoveLastWordToNewLine("Old robbers cave"), "Old robbers\ncave");
    EXPECT_THROW(FirstCharToLowerCase(""), ArgumentError);
}

TEST(Text, UnderstandsUtf8) {
    // The division sign sits among the Latin small letters but has no capital, and ё lies at
    // another distance from its capital than its neighbours do, so one fixed offset would not do.
    EXPECT_EQ(ToUpper("prêt ÷ żółć ığş готово ё 完成 😀"), "PRÊT ÷ ŻÓŁĆ IĞŞ ГОТОВО Ё 完成 😀");
    // An overlong form, a surrogate and a cut-off character.
    EXPECT_EQ(DecodeUtf8("\xC0\x80"
                         "a\xED\xA0\x80"
                         "b\xE5\xAE"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFDb\uFFFD\uFFFD");
}

TEST(Text, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-2.5e-1"), -0.25f);
    EXPECT_EQ(ParseFloat(ShortestText(1e-7f)), 1e-7f);
    EXPECT_EQ(ShortestText(0.1f), "0.1");
    // Blanks around a number and a single sign are fine, anything else is refused; the last text
    // is one above the int limit.
    for (const char* text : {"", "+", "+-1", "1.5", "1 2", "0x10", "2147483648"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"", "0,25", "1f", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_THROW(ParseBool("1"), FormatError);
}

TEST(Format, PrintsNumbersBySpecifier) {
    // D3 counts digits without the sign, so -1 becomes -001.
    EXPECT_EQ(Format("{0:D3} {1:D3} {2:00} {3:N0} {4:X2}", 4, -1, 7, 1234567, 10), "004 -001 07 1,234,567 0A");
    // A tie rounds away from zero, so -0.25 gives -0.3, and -0.04 loses its sign once it rounds to
    // zero.
    EXPECT_EQ(Format("{0:0.0} {1:0.0} {2:0.0} {3:0.0} {4:F1}", 0.15f, 9.96f, -0.04f, 2, -0.25),
              "0.2 10.0 0.0 2.0 -0.3");
    EXPECT_EQ(Format("{0:0.##} {1:0.##} {2:0.##} {3:F3}", 5.98f, 0.0f, 1200.0f, 0.0005f), "5.98 0 1200 0.001");
    // INT64_MIN has no positive counterpart, so it cannot be printed by negating it first.
    EXPECT_EQ(Format("{0} {1} {2}", 0.15f * 100, 0.1, INT64_MIN), "15 0.1 -9223372036854775808");
    EXPECT_EQ(FormatMegabytes(1'500'000), "1.5 MB");
}

TEST(Format, TakesCommonTypes) {
    EXPECT_EQ(
        Format("{1} {0} {2} [{3}] {4}", true, Cargo::WaterBucket, Cargo{3}, std::optional<int>{}, std::optional{'x'}),
        "WaterBucket True 3 [] x");
    // The width counts characters and not bytes: "да" takes four bytes but gets two blanks. A
    // negative width aligns to the left.
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}|{1,4}|{1,-4}|", DateTime{2024, 3, 9, 7}, "да"),
              "2024-03-09 07:00|  да|да  |");
}

TEST(Text, NumbersAndDatesIgnoreTheLocale) {
    /// A locale that writes "1.234.567,5", as a German phone does.
    struct Commas : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Group sizes are given as char values: the escape means three, whereas the digit '3'
        // would mean 51.
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it. The global locale is shared by the whole
    // process, so it has to be put back for the tests that follow.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Commas));
    const Finally restore([&] { std::locale::global(before); });

    EXPECT_EQ(ShortestText(0.5f), "0.5");
    EXPECT_EQ(ParseFloat("2.5"), 2.5f);
    EXPECT_FALSE(TryParseFloat("2,5"));
    EXPECT_EQ(Format("{0} {1:N0} {2:0.00} {3:F1}", 1.5, 1234567, 0.25f, 3.0), "1.5 1,234,567 0.25 3.0");
    EXPECT_EQ(DateTime::Parse(DateTime{2024, 3, 9, 7, 30, 15}.ToString()), (DateTime{2024, 3, 9, 7, 30, 15}));
    EXPECT_EQ(ParseJson(R"({"v": 1.25})").dump(), R"({"v":1.25})");
}

TEST(Format, LeavesBadBracesAsTheyAre) {
    // Doubled braces shrink to one, and inserted text is not scanned again. A placeholder without
    // an argument, a number or an end stays as it is.
    EXPECT_EQ(Format("{{{0}}} {1} {x} {} {{0} } { {0} {0", "{0}"), "{{0}} {1} {x} {} {0} } { {0} {0");
}

}  // namespace
}  // namespace Base
