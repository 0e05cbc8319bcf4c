/*
 * Declares one enum with awkward names and numbers and checks how its values are written, listed
 * and read back.
 */
#include "base/Enum.h"

#include <gmock/gmock.h>

#include "base/Errors.h"

namespace Base {
namespace {

// Counting goes on from the last given number: None is 0, ABTest 201 and Level2Up 202.
BOREA_ENUM(Place, Below = -1, None, ForestSteams = 200, ABTest, Level2Up, );

TEST(Enum, HasThreeSpellingsAndHoldsUndeclaredNumbers) {
    EXPECT_EQ(NameOf(Place::ForestSteams), "ForestSteams");
    EXPECT_EQ(NameOf(Place::ForestSteams, Spelling::Lower), "foreststeams");
    // A run of capitals stays together up to the one that starts the next word, and a digit stays
    // with the word before it.
    EXPECT_EQ(NameOf(Place::ABTest, Spelling::Snake), "ab_test");
    EXPECT_EQ(NameOf(Place::Level2Up, Spelling::Snake), "level2_up");
    // A number without a declared name is still accepted, and it is written as its digits.
    EXPECT_EQ(NameOf(ParseEnum<Place>("12345")), "12345");
    EXPECT_THAT(EnumValues<Place>(),
                testing::ElementsAre(Place::Below, Place::None, Place::ForestSteams, Place::ABTest, Place::Level2Up));
}

TEST(Enum, ReadsSnakeCaseOnlyWhenAsked) {
    EXPECT_EQ(ParseEnum<Place>("FORESTsteams"), Place::ForestSteams);
    EXPECT_EQ(ParseEnum<Place>("Forest_Steams", Spelling::Snake), Place::ForestSteams);
    // Case is ignored, but an underscore is read only with the snake spelling.
    EXPECT_THROW(ParseEnum<Place>("forest_steams"), FormatError);
    EXPECT_FALSE(TryParseEnum<Place>(""));
}

}  // namespace
}  // namespace Base
