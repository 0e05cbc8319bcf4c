/*
 * Sends texts through every compression type and back, then feeds the decoder damaged, empty and
 * oversized data, which it must refuse with a FormatError. The text form is Base64 around the
 * compressed bytes.
 */
#include "base/Compress.h"

#include <gtest/gtest.h>

#include "base/Errors.h"

namespace Base {
namespace {

TEST(Compress, TextsComeBack) {
    for (const CompressType type : EnumValues<CompressType>()) {
        for (const std::string& text : {std::string(), std::string("a"), std::string("снег"), std::string(8192, 'x')}) {
            EXPECT_EQ(Compress::FromString(Compress::AsString(text, type), type), text) << NameOf(type);
        }
    }
    EXPECT_EQ(Compress::AsString("abc", CompressType::None), "YWJj");
    // Two bytes fill only three Base64 characters, so one "=" pads the group to four.
    EXPECT_EQ(Compress::AsString("ab", CompressType::None), "YWI=");
    // A fixed text tests reading alone; the loop above would miss a mistake that writing and
    // reading share.
    EXPECT_EQ(Compress::FromString("H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA=", CompressType::Gzip), "abc");
}

TEST(Compress, RefusesDamagedAndOversizedData) {
    // In turn: a group of three characters, a character outside the alphabet, and more padding
    // than a group can have.
    for (const auto* text : {"YWJ", "YW*j", "Y==="}) {
        EXPECT_THROW(Compress::FromString(text, CompressType::None), FormatError) << text;
    }
    for (const CompressType type : {CompressType::Gzip, CompressType::Brotli}) {
        Compress::Bytes cut = Compress::AsBytes(Compress::Bytes(1000, 7), type);
        cut.pop_back();
        EXPECT_THROW(Compress::FromBytes(cut, type), FormatError);
        // No bytes at all are refused, although an empty text comes back: its compressed form is
        // not empty.
        EXPECT_THROW(Compress::FromBytes({}, type), FormatError);
        // Nothing inflates beyond 32 MiB.
        const auto bomb = Compress::AsBytes(Compress::Bytes((32 << 20) + 1), type);
        EXPECT_THROW(Compress::FromBytes(bomb, type), FormatError);
    }
}

}  // namespace
}  // namespace Base
