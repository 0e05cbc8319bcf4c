/*
 * Checks reading, writing and ordering of versions, and which versions a range lets in. Reading is
 * lenient about a leading v, blanks, leading zeros and left-out parts, while ToString writes one
 * normal form.
 */
#include "base/Version.h"

#include <gtest/gtest.h>

#include "base/Errors.h"

namespace Base {
namespace {

TEST(Version, ReadsLenientlyAndWritesTheNormalForm) {
    EXPECT_EQ(Version::Parse(" v0.016 ").ToString(), "0.16.0");
    // The first hyphen starts the pre-release part and later ones belong to it; the plus starts
    // the build part.
    EXPECT_EQ(Version::Parse("1.2.3-rc-a.01+build-7").ToString(), "1.2.3-rc-a.1+build-7");
    for (const char* text : {"", "v", "1..2", "1.2.3.4", "1.x", "1.2.3-", "1. 2", "99999999999"}) {
        EXPECT_THROW(Version::Parse(text), FormatError) << text;
    }
}

TEST(Version, OrdersByPrecedence) {
    // Numeric identifiers compare as numbers, so 2 comes before 10, and they rank below letters.
    // More identifiers rank higher, and the release itself tops its pre-releases.
    const char* ascending[] = {"0.9.0", "0.10.0-2", "0.10.0-10", "0.10.0-a", "0.10.0-a.1", "0.10.0", "0.10.1"};
    for (std::size_t i = 1; i < std::size(ascending); ++i) {
        EXPECT_TRUE(Version::Parse(ascending[i - 1]) < Version::Parse(ascending[i])) << ascending[i];
    }
    // The build part has no say in equality.
    EXPECT_TRUE(Version::Parse("1.0.0+a") == Version::Parse("1.0.0+b"));
}

TEST(VersionRange, EndsWhereItShould) {
    // A partial version covers everything beneath it: >0.11 shuts out 0.11.9 and <=1.2 lets in
    // 1.2.9. With ">= 0.16.x" even the pre-release 0.16.0-rc.1 is inside.
    const std::array<const char*, 3> rangeInsideOutside[] = {
        {">= 0.11.x", "0.11.0", "0.10.9"},   {">= 0.16.x", "0.16.0-rc.1", "0.15.0"},
        {">0.11", "0.12.0", "0.11.9"},       {"<=1.2", "1.2.9", "1.3.0"},
        {"<1.2.x", "1.1.9", "1.2.0"},        {"~1.2.3", "1.2.9", "1.3.0"},
        {"^0.2.3", "0.2.9", "0.3.0"},        {"^1.2", "1.9.0", "2.0.0"},
        {"1 - 2.3", "2.3.9", "2.4.0"},       {">1 <3 || 5.x", "5.1.0", "3.0.0"},
        {">=1.0.0-b", "1.0.0-c", "1.0.0-a"},
    };
    for (const auto& [range, inside, outside] : rangeInsideOutside) {
        EXPECT_TRUE(VersionRange::Parse(range).Contains(Version::Parse(inside))) << range;
        EXPECT_FALSE(VersionRange::Parse(range).Contains(Version::Parse(outside))) << range;
    }
    for (const char* text : {">=", "=> 1", "1.x.3", "a"}) EXPECT_THROW(VersionRange::Parse(text), FormatError) << text;
}

}  // namespace
}  // namespace Base
