/*
 * Checks the short texts in which amounts, ranges, weights and unlocks are written, mostly by
 * reading a text and writing it back. The cases show which slips each format forgives, which
 * entries it blanks out and which make the whole reading fail; the formats differ in this, so a
 * rule seen in one does not hold for the next.
 */
#include <gmock/gmock.h>

#include "model/collectables/CollectableWeight.h"
#include "model/collectables/RangeCollectable.h"
#include "model/common/Range.h"
#include "model/common/UnlockedObject.h"
#include "support/ConsoleCapture.h"

namespace Borea {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

/// Each text is read and written again; a null expectation means that reading must fail.
template <class Converter>
void ExpectRewritten(Cases cases) {
    for (const auto& [text, expected] : cases) {
        if (expected) {
            EXPECT_EQ(Converter::Write(Converter::Read(text)), expected) << text;
        } else {
            EXPECT_THROW(Converter::Read(text), FormatError) << text;
        }
    }
}

TEST(CompactText, Collectables) {
    // An entry with an unknown name or a bad amount leaves an empty place between the commas, so
    // the later ones keep their positions. An unknown number is kept as it is, but a name without
    // an amount fails.
    ExpectRewritten<CollectablesConverter>({{"WOOD : +5, 2001:3:9", "wood:5,stone:3"},
                                            {"WaterBucket:3,water_bucket:3", "waterbucket:3,"},
                                            {"12345:1", "12345:1"},
                                            {"wood:5,,stone:x,foo,stone:2", "wood:5,,,,stone:2"},
                                            {"wood", nullptr}});
}

TEST(CompactText, Ranges) {
    // Bounds in reverse order are kept, not swapped, and a text without a leading number reads as
    // 0.
    ExpectRewritten<RangeConverter>(
        {{"3", "3"}, {"2 - 5-9", "2-5"}, {"5-2", "5-2"}, {"5-", "5"}, {"abc", "0"}, {"-3", "0"}});
    // A single amount serves as both bounds. Unlike in the plain lists above, an unknown kind
    // fails here, as does an amount too large for an int.
    ExpectRewritten<CollectablesRangeConverter>({{"coal:2, Wood:1:3", "coal:2:2,wood:1:3"},
                                                 {"(coal:2:6)", "coal:2:6"},
                                                 {"coal:2x:6", "coal:2:2"},
                                                 {"2:6", nullptr},
                                                 {"peat:1", nullptr},
                                                 {"coal:99999999999", nullptr}});
}

TEST(CompactText, Weights) {
    // Must stand before the reading, as the dropped entry is reported on the console then.
    const ConsoleCapture console;
    ExpectRewritten<WeightsConverter>({{"Required:+3,wood:+x,nothing:+1", "required:+3,wood:+0,"}, {"wood", nullptr}});
    EXPECT_THAT(console.Errors, testing::ElementsAre(testing::HasSubstr("CollectableWeight -> nothing:+1 in ")));
}

TEST(CompactText, ObjectLists) {
    const auto objects = UnlockedObject::ParseList("BUILDING:Smithy,source: logs:5:x");
    ASSERT_EQ(objects.Count(), 2);
    EXPECT_EQ(objects[0]->Type, ObjectType::Building);
    EXPECT_EQ(objects[0]->Id + "|" + objects[0]->Postfix, "Smithy|");
    // The id keeps its leading space and its case; the type does not mind case.
    EXPECT_EQ(objects[1]->Id + "|" + objects[1]->Postfix, " logs|5");
    EXPECT_TRUE(UnlockedObject::ParseList("").IsPresent());
    // A trailing comma makes an empty entry, which fails here.
    for (const auto* text : {"building:a,", "building", "house:a"}) {
        EXPECT_THROW(UnlockedObject::ParseList(text), FormatError) << text;
    }
}

}  // namespace
}  // namespace Borea
