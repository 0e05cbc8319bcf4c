/*
 * Checks that a world is saved exactly as it was read, that only valid content is written, and
 * that a damaged save fails with an error naming the place. Load and Save wrap the JSON reader and
 * writer with the save settings, and the converters for hurdles and tiles are also called directly
 * for their compact texts. Most damage cases start from the complete fixture text and replace one
 * piece of it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/RecordJson.h"
#include "model/character/Character.h"
#include "model/world/World.h"
#include "support/ConsoleCapture.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A saved world with every kind of record, without its layout.
std::string FullWorldText() {
    // Parsing and dumping drops the whitespace, so the text can be compared character by character
    // with what Save returns. BOREA_TESTS_DIR must be a string literal, as it is joined to the
    // path by the preprocessor's literal concatenation.
    return Json::parse(std::ifstream(BOREA_TESTS_DIR "/model/fixtures/world.json")).dump();
}

Shared<World> Load(std::string_view text) {
    return FromJson<World>(text, JsonSettings::Save);
}

std::string Save(const Shared<World>& world) {
    return ToJson(world, JsonSettings::Save);
}

// Takes any stored form through a read and a write and returns the unpacked text, so that cases
// compare tiles and not compressed bytes. The 5 skipped characters are the prefix "Gzip!".
std::string TilesText(std::string_view stored) {
    const std::string written = TileIndicesConverter::Write(TileIndicesConverter::Read(stored));
    EXPECT_THAT(written, testing::StartsWith("Gzip!"));
    return Compress::FromString(written.substr(5), CompressType::Gzip);
}

TEST(WorldSave, EveryRecordIsWrittenBackAsItWasRead) {
    Runtime runtime;
    runtime.Provide<Clock>(std::make_shared<ManualClock>(DateTime{2025, 1, 15}, TimeSpan::FromHours(2)));
    const std::string text = FullWorldText();
    const std::string tiles = "t1:0.5,1.0;t2:";
    // The fixture holds its tiles as plain text, but writing compresses them, so this is the one
    // piece that differs from the input.
    const std::string expected = Replace(text, tiles, "Gzip!" + Compress::AsString(tiles, CompressType::Gzip));

    const auto world = Load(text);
    EXPECT_EQ(Save(world), expected);
    // The compressed form must load as well, and a copy made through the builder must lose
    // nothing.
    EXPECT_EQ(Save(World::Builder{*Load(expected)}.Build()), expected);
    EXPECT_EQ(world->Level(), 3);
    EXPECT_EQ(world->FindHurdle("tree-7")->StartLevel, 2);
    EXPECT_EQ(world->Buildings[0]->State, BuildingState::Locked);
}

TEST(WorldSave, DefaultsAreLeftOutAndAWorldWithoutLocalityIsAtHome) {
    const auto blank = World::Builder{}.Build();
    EXPECT_EQ(blank->Locality, LocalityType::None);
    // These four lists are written even when they are empty; the other members are left out at
    // their defaults.
    EXPECT_EQ(Save(blank), R"({"$type":"Borea.Models.World, Borea.Models",)"
                           R"("hurdles":"","npc":[],"enemies":[],"aufeisesHurdles":[]})");

    const auto loaded = Load(Save(blank));
    // The locality None was left out on saving, and on loading a missing locality becomes Home.
    // The empty hurdle text comes back as an absent list, on which FindHurdle finds nothing
    // instead of failing.
    EXPECT_EQ(loaded->Locality, LocalityType::Home);
    EXPECT_FALSE(loaded->Hurdles.IsPresent());
    EXPECT_FALSE(loaded->FindHurdle("tree"));
}

TEST(WorldSave, ACompleteHurdleKeepsOnlyItsIdAndTags) {
    // With health at -2 the hurdle is complete, so its type and hit are dropped on writing.
    const Hurdle felled{.Id = "tree", .Type = "pine", .LatestHit = 4, .LatestHealth = -2, .Tags = {"Quest"}};
    EXPECT_EQ(HurdlesConverter::Write({Share(felled)}), "tree:Quest");

    // One or two parts describe a complete hurdle, with or without tags; the long form carries
    // type and health. A bare id gives an empty list of tags, not an absent one.
    const auto read = HurdlesConverter::Read("tree:Quest;rock;a:pine::0:5::");
    EXPECT_TRUE(read[0]->Equals(Hurdle{.Id = "tree", .Tags = {"quest"}}));
    EXPECT_TRUE(read[1]->Equals(Hurdle{.Id = "rock", .Tags = List<std::string>::Empty()}));
    EXPECT_TRUE(read[2]->Equals(Hurdle{.Id = "a", .Type = "pine", .LatestHealth = 5}));
}

TEST(WorldSave, TilesKeepOneDecimalInEveryStoredForm) {
    // Rounding goes to the nearest tenth, whole numbers get their decimal, and -0.01 becomes 0.0
    // without a minus sign.
    EXPECT_EQ(TilesText("t:1.24,0.06,2,-0.36,-0.01"), "t:1.2,0.1,2.0,-0.4,0.0");
    // The prefix names the compression in any case, and a text without one is taken as plain.
    EXPECT_EQ(TilesText("none!t:0.5"), "t:0.5");
    EXPECT_EQ(TilesText("BROTLI!" + Compress::AsString("t:0.5", CompressType::Brotli)), "t:0.5");
    EXPECT_EQ(TilesText("Gzip!" + Compress::AsString("", CompressType::Gzip)), "");
}

TEST(WorldSave, NamesThatWouldSpoilTheSaveAreNotWritten) {
    // Semicolon, colon and comma separate hurdles, parts and tags, so a name containing one would
    // be read back as something else.
    for (const Hurdle& hurdle : {Hurdle{.Id = "a;b"}, Hurdle{.Type = "a:b"}, Hurdle{.Tags = {"a,b"}}}) {
        EXPECT_THROW(HurdlesConverter::Write({Share(hurdle)}), ContentError);
    }
    EXPECT_THROW(TileIndicesConverter::Write({Share(ObstacleIndex{"1:2"})}), ContentError);
}

TEST(WorldSave, DamageFailsWithItsPlace) {
    const ConsoleCapture console;
    const std::string tiles = "t1:0.5,1.0;t2:";
    // Nothing inflates beyond 32 MiB.
    const std::string bomb = Compress::AsString(std::string((32 << 20) + 1, '0'), CompressType::Gzip);
    // Each entry holds a piece of the fixture, its damaged replacement and a part of the expected
    // message. The first piece must occur in the fixture, or nothing is damaged and the load
    // succeeds.
    const std::array<std::string, 3> cases[] = {
        {R"("amount":120)", R"("amount":"120")", "at collectables[0].amount"},
        {R"("current":[])", R"("current":{})", "at sinks[0].current"},
        {"pneumonia", "measles", "is not a SickType at npc[0].sickState"},
        {"Models.Factory,", "Models.Sign,", "at factories[0]"},
        {"bush:berry::0:5::", "a:b:c", "has no part 4 at hurdles"},
        {"bush:berry::0:5::", "a:b::0:x::", "at hurdles"},
        {tiles, "t1", "at obstacles[0].indices"},
        {tiles, "t1:0.5,", "at obstacles[0].indices"},
        {tiles, "Zip!AAAA", "is not a CompressType at obstacles[0].indices"},
        {tiles, "Gzip!AAAA", "damaged or cut short at obstacles[0].indices"},
        {tiles, "Gzip!" + bomb, "beyond its limit at obstacles[0].indices"},
        {R"(["c1"])", std::string(100'000, '['), "nested too deeply at byte"},
    };
    const std::string text = FullWorldText();
    for (const auto& [sound, damaged, message] : cases) {
        EXPECT_THAT([&] { Load(Replace(text, sound, damaged)); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
    // Cuts the save at every 37th character, starting with the empty text. No cut may pass as a
    // smaller world, and each error must give a column.
    for (std::size_t length = 0; length < text.size(); length += 37) {
        EXPECT_THAT([&] { Load(text.substr(0, length)); }, ThrowsMessage<FormatError>(HasSubstr("column")));
    }
}

// A place outside every world, or a rotation that is no turn, is never written: writing the record that holds it
// fails. Up to the world's edge, and a turn rounded a little long, all is written and read back.
TEST(WorldSave, APlaceOutsideEveryWorldOrATurnThatIsNoneIsNeverWritten) {
    // No world reaches further than 100 km from its middle along any axis.
    constexpr float reach = 100'000;
    const auto save = [](Point3 place, Quat turn) {
        return ToJson(Character{.Position = place, .Rotation = turn}, JsonSettings::Save);
    };
    // Both limits are inclusive. The turn's squared length is 0.36 + 0.648 = 1.008, close enough
    // to 1, and it comes back as it was, not normalised.
    for (const auto& [place, turn] :
         {std::pair{Point3{reach, -reach, 0}, Quat::Identity}, std::pair{Point3::Zero, Quat{0, 0.6f, 0, 0.805f}}}) {
        const auto read = FromJson<Character>(save(place, turn), JsonSettings::Save);
        EXPECT_EQ(read->Position, place);
        EXPECT_EQ(read->Rotation, turn);
    }
    // The middle place is the very next float after the limit, so no tolerance is granted; the
    // last checks a negative value on another axis.
    for (const Point3& place :
         {Point3{0, 3e38f, 0}, Point3{std::nextafter(reach, 2 * reach), 0, 0}, Point3{0, 0, -2 * reach}}) {
        EXPECT_THAT([&] { save(place, Quat::Identity); },
                    ThrowsMessage<FormatError>(HasSubstr("is no place in a world")))
            << place.ToString();
    }
    // The second turn has a squared length of 0.64 + 0.64 = 1.28, too far from 1 to be a rounding
    // error.
    for (const Quat& turn : {Quat{0, 0, 0, 1e30f}, Quat{0, 0, 0.8f, 0.8f}}) {
        EXPECT_THAT([&] { save(Point3::Zero, turn); }, ThrowsMessage<FormatError>(HasSubstr("is no rotation")))
            << turn.ToString();
    }
}

TEST(WorldSave, AnUnreadableHurdleTextIsLogged) {
    const ConsoleCapture console;
    EXPECT_THROW(Load(R"({"hurdles":"a:b:c"})"), FormatError);
    // Two messages in this order: first the converter's reason, then the reader's report with the
    // raw text, the type and the path.
    EXPECT_THAT(console.Errors, ElementsAre(HasSubstr("has no part"),
                                            "[Json]: Error while deserializing IEnumerable<Hurdle> -> a:b:c in "
                                            "IEnumerable<Hurdle> at path hurdles"));
}

}  // namespace
}  // namespace Borea
