/*
 * Checks how records that list their members in a Fields function are compared, written to JSON
 * and read back under the default, Strings and Save settings. Stove and Peg are the sample
 * records; between them they cover an enumeration, an optional, a date, nested records, a
 * converted list and an untyped value. The options given in Fields steer both equality and format,
 * so one declaration is exercised from both sides. Untyped dictionaries go through ReadBlob, which
 * reads them the way a save is read.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "base/AnyValue.h"
#include "base/Text.h"

namespace Base {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The jump to 200 leaves numbers such as 7 undeclared, and the two-word name has several spellings
// to read.
BOREA_ENUM(Fuel, None, DryWood = 200, Coal);

struct Peg {
    // Saves tag the record as "Camp.Gear.Peg, Camp.Gear"; Stove has no such constant and is tagged
    // under Borea.Models.
    static constexpr std::string_view Namespace = "Camp.Gear";

    float Height = 0;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }
    static void Fields(auto&& field) { field("height", &Peg::Height); }
};

// Stores a list as the text of its first number, so {4} becomes "4". Write reads slots[0] and
// therefore needs a present list with at least one item; an absent list is left out of the JSON
// instead.
struct SlotsConverter {
    static std::string Write(const List<int>& slots) { return std::to_string(slots[0]); }
    static List<int> Read(std::string_view text) { return {ParseInt(text)}; }
};

struct Stove {
    using Builder = RecordBuilder<Stove>;

    std::string Id;
    int Level = 0;
    bool Lit = true;
    Fuel Burns = Fuel::None;
    std::optional<int> Limit;
    DateTime LitAt;
    List<Peg> Pegs;
    List<int> Slots;
    AnyValue Note;

    // A default Builder starts from this value and not from the member initialisers, so a built
    // stove is unlit where a constructed one is lit.
    static Stove Blank() { return {.Lit = false}; }
    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    // The order of these calls is the order of the keys in the JSON. Pegs compare item by item,
    // Slots pass through their converter, and Note can never make two stoves differ.
    static void Fields(auto&& field) {
        field("id", &Stove::Id);
        field("level", &Stove::Level);
        field("lit", &Stove::Lit);
        field("burns", &Stove::Burns);
        field("limit", &Stove::Limit);
        field("litAt", &Stove::LitAt);
        field("pegs", &Stove::Pegs, Compare::ByItems{});
        field("slots", &Stove::Slots, SlotsConverter{});
        field("note", &Stove::Note, Compare::Never{});
    }
};

// KnownRecordsOf settles which record tags may be read: a $type naming a record other than Stove
// or Peg is an error.
AnyValue::Dictionary ReadBlob(std::string_view text) {
    return FromJson<AnyValue::Dictionary>(text, JsonSettings::Save, KnownRecordsOf<Stove, Peg>());
}

TEST(Record, SettingsDecideDefaultsAndTags) {
    const Stove stove{.Lit = false, .Limit = 0, .Pegs = {Share(Peg{2}), nullptr}, .Slots = {4}};
    // The default settings write 0, false and none in full, and leave out only the id and note
    // that were never set.
    EXPECT_EQ(ToJson(stove), R"({"level":0,"lit":false,"burns":"none","limit":0,"litAt":"0001-01-01T00:00:00",)"
                             R"("pegs":[{"height":2.0},null],"slots":"4"})");
    // Strings also drops level, lit, burns and litAt, which hold defaults. Limit stays, because an
    // optional holding 0 is not an absent one, and the null peg keeps its place in the list.
    EXPECT_EQ(ToJson(stove, JsonSettings::Strings), R"({"limit":0,"pegs":[{"height":2.0},null],"slots":"4"})");
    EXPECT_EQ(ToJson(stove, JsonSettings::Save),
              R"({"$type":"Borea.Models.Stove, Borea.Models","limit":0,)"
              R"("pegs":[{"$type":"Camp.Gear.Peg, Camp.Gear","height":2.0},null],"slots":"4"})");
}

TEST(Record, NullsAndSavedDefaultsLeaveTheConstructedValue) {
    EXPECT_TRUE(FromJson<Stove>(R"({"lit":null})")->Lit);
    EXPECT_FALSE(FromJson<Stove>(R"({"lit":false})")->Lit);
    // Save leaves out false when writing and skips it when reading, so the initialiser's true
    // survives here. With the default settings the same text gives false.
    EXPECT_TRUE(FromJson<Stove>(R"({"lit":false})", JsonSettings::Save)->Lit);
    EXPECT_FALSE(Stove::Builder{}.Build()->Lit);
}

TEST(Record, ReadsKeysInAnyCaseAndSkipsUnknownOnes) {
    // LEVEL matches level, smoke is skipped with everything nested in it, and an empty array gives
    // a list that is present but empty. The bare number 7 reaches the converter as text.
    const auto stove = FromJson<Stove>(R"({"LEVEL":3,"smoke":{"a":[1]},"pegs":[],"slots":7})");
    EXPECT_EQ(stove->Level, 3);
    EXPECT_TRUE(stove->Pegs.IsPresent());
    EXPECT_EQ(stove->Slots[0], 7);
    EXPECT_FALSE(FromJson<Stove>(R"({"slots":""})")->Slots.IsPresent());
}

TEST(Record, EnumerationsReadEverySpellingAndKeepUndeclaredNumbers) {
    for (const auto* text : {R"("dry_wood")", R"("Dry_Wood")", R"("DryWood")", R"("200")", "200"}) {
        EXPECT_EQ(FromJson<Fuel>(text), Fuel::DryWood) << text;
    }
    // A number without a name is written as a bare number, so it is not lost.
    EXPECT_EQ(ToJson(std::vector{Fuel::DryWood, Fuel{7}}), R"(["dry_wood",7])");
}

TEST(Record, AwkwardNumbersAndTextsCanBeReadBack) {
    using Limits = std::numeric_limits<float>;
    // The values need rounding, an exponent or a spelling that plain JSON numbers lack. The NaN
    // case also needs Equals to count NaN as equal to itself, which == does not.
    for (const float height : {0.1f, 1e-7f, 1e20f, Limits::max(), Limits::quiet_NaN(), -Limits::infinity()}) {
        EXPECT_TRUE(FromJson<Peg>(ToJson(Peg{height}))->Equals(Peg{height})) << height;
    }
    const std::map<std::string, std::string> texts{{"a:", "\"ж\"\\\n\x01\x7f{"}, {"b", ""}};
    EXPECT_EQ(FromJson<std::remove_const_t<decltype(texts)>>(ToJson(texts)), texts);
    // The three bytes of U+FFFD after the letter make up the four compared here; how many
    // replacements follow is left open.
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xff\xed\xa0\x80"))).substr(0, 4), "a\uFFFD");
}

// A save with a number that is none would be played back as a world drawn blank, so it neither reads nor is written.
TEST(Record, TheSaveHoldsOnlyFiniteNumbersAndTextsOfASaneLength) {
    using Limits = std::numeric_limits<float>;
    for (const float height : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()}) {
        EXPECT_THROW(ToJson(Peg{height}, JsonSettings::Save), FormatError) << height;
        // The default settings do write such a number, which gives the Save reader something to
        // refuse.
        const std::string written = ToJson(Peg{height});
        EXPECT_THROW(FromJson<Peg>(written, JsonSettings::Save), FormatError) << written;
    }
    // 1e400 overflows even a double, while 3e38 lies just below the float limit of about 3.4e38
    // and must pass.
    EXPECT_THROW(FromJson<Peg>(R"({"height": 1e400})", JsonSettings::Save), FormatError);
    EXPECT_EQ(FromJson<Peg>(ToJson(Peg{3e38f}, JsonSettings::Save), JsonSettings::Save)->Height, 3e38f);

    // The limit counts bytes and is inclusive: exactly that many are read, one more is refused.
    const std::string longest(JsonSettings::Save.MostTextBytes, 'a');
    EXPECT_EQ(FromJson<std::string>(ToJson(longest), JsonSettings::Save), longest);
    EXPECT_THROW(FromJson<std::string>(ToJson(longest + "a"), JsonSettings::Save), FormatError);
}

TEST(Record, ValueEqualityFollowsEachFieldsOption) {
    const Stove stove{.Pegs = {Share(Peg{1})}, .Slots = {1}};
    // Copies the stove through a builder, applies one change and compares with the original. The
    // untouched Slots must still be the same list in the copy, or even the change to Note would
    // break equality.
    const auto staysEqual = [&](auto change) {
        Stove::Builder next{stove};
        change(next);
        return next.Build()->Equals(stove);
    };
    EXPECT_TRUE(staysEqual([](Stove& next) { next.Note = "ignored"; }));
    EXPECT_TRUE(staysEqual([](Stove& next) { next.Pegs = {Share(Peg{1})}; }));
    EXPECT_FALSE(staysEqual([](Stove& next) { next.Pegs = {Share(Peg{2})}; }));
    // The numbers match, but Slots lacks the ByItems option, so a second list counts as a change.
    EXPECT_FALSE(staysEqual([](Stove& next) { next.Slots = {1}; }));
    // An absent list differs from an empty one even when compared by items.
    EXPECT_FALSE(Stove{}.Equals(Stove{.Pegs = List<Peg>::Empty()}));
}

TEST(Record, GeneralValuesKeepTheirKindAndOrder) {
    // The keys are out of alphabetical order, 1.0 must keep its decimal point and the null entry
    // must stay, so the text comes back unchanged only if order and kinds are kept.
    const std::string text =
        R"({"$type":"Base.Dictionary, Base","z":false,"n":5000000000,"f":1.0,"t":"","none":null,"list":[1,"a"],)"
        R"("stove":{"$type":"Borea.Models.Stove, Borea.Models","lit":true,)"
        R"("note":{"$type":"Camp.Gear.Peg, Camp.Gear","height":1.5}}})";
    const auto blob = ReadBlob(text);
    EXPECT_EQ(ToJson(blob, JsonSettings::Save), text);
    EXPECT_EQ(blob.At("stove").As<Stove>()->Note.As<Peg>()->Height, 1.5f);
    EXPECT_EQ(blob.At("stove").As<Stove>(), blob.At("stove").As<Stove>());
    // Null casts to an absent record, while a value of another kind throws. So does 5000000000 as
    // int, being above 2147483647.
    EXPECT_FALSE(blob.At("none").As<Stove>());
    EXPECT_THROW(blob.At("stove").As<Peg>(), InvalidCastError);
    EXPECT_THROW(blob.At("t").As<bool>(), InvalidCastError);
    EXPECT_THROW(blob.At("n").As<int>(), InvalidCastError);
}

TEST(Record, FailuresSayWhere) {
    // Each case is a fragment of JSON and a part of the message it must cause. The last two break
    // the parser itself, so they are reported by byte or column and not by a path.
    const std::pair<std::string, const char*> cases[] = {
        {R"("level":"x")", "found string at s.level"},
        {R"("level":1.5)", "at s.level"},
        {R"("level":2147483648)", "at s.level"},
        {R"("burns":"peat")", "is not a Fuel at s.burns"},
        {R"("litAt":"noon")", "is not a date at s.litAt"},
        {R"("slots":"x")", "at s.slots"},
        {R"("pegs":[{},{"height":1e60}])", "at s.pegs[1].height"},
        {R"("pegs":[{"$type":"Borea.Models.Stove, Borea.Models"}])", "at s.pegs[0]"},
        {R"("note":{"$type":"Other.Process, Other"})", "names no saved record at s.note"},
        {R"("note":{"$type":4})", "at s.note.$type"},
        {R"("note":)" + std::string(5000, '['), "nested too deeply at byte"},
        {R"("id":"cut)", "column"},
    };
    for (const auto& [members, message] : cases) {
        // The fragment becomes a member of a Stove under the key s, which is why the paths begin
        // with s. In the "cut" case the closing braces fall inside the unfinished string.
        const std::string text = R"({"s":{"$type":"Borea.Models.Stove, Borea.Models",)" + members + "}}";
        EXPECT_THAT([&] { ReadBlob(text); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Base
