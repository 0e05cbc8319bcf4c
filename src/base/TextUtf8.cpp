/*
 * Decodes and encodes UTF-8, and upper-cases by sending each decoded character through a table of
 * ranges. Each call of `NextCodePoint` moves on by at least one byte, so the loops over a text end
 * even on malformed input. `AppendUtf8` writes nothing but valid characters, putting U+FFFD in
 * place of others.
 */
#include <array>
#include <bit>

#include "base/Text.h"

namespace Base {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The first code point that needs two, three and four bytes, indexed by that length.
constexpr std::array<char32_t, 5> SmallestOfLength{0, 0, 0x80, 0x800, 0x10000};

// Surrogates, 0xD800 to 0xDFFF, are not characters and have no valid UTF-8 form.
constexpr bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

/// Small letters whose capitals lie at one distance. With a step of two, capitals and small letters alternate.
struct CaseRange {
    char32_t First;
    char32_t Last;
    char32_t FirstCapital;
    char32_t Step = 1;
};

// The gap between 'ö' and 'ø' keeps the division sign from becoming a multiplication sign. 'ς' has
// its own row because it lies 31 from its capital, while 'σ' lies 32.
constexpr CaseRange CaseRanges[] = {
    {U'a', U'z', U'A'},    {U'à', U'ö', U'À'},    {U'ø', U'þ', U'Ø'},    {U'ÿ', U'ÿ', U'Ÿ'},    {U'ā', U'į', U'Ā', 2},
    {U'ı', U'ı', U'I'},    {U'ĳ', U'ķ', U'Ĳ', 2}, {U'ĺ', U'ň', U'Ĺ', 2}, {U'ŋ', U'ŷ', U'Ŋ', 2}, {U'ź', U'ž', U'Ź', 2},
    {U'ș', U'ț', U'Ș', 2}, {U'ά', U'ά', U'Ά'},    {U'έ', U'ί', U'Έ'},    {U'α', U'ρ', U'Α'},    {U'ς', U'ς', U'Σ'},
    {U'σ', U'ϋ', U'Σ'},    {U'ό', U'ό', U'Ό'},    {U'ύ', U'ώ', U'Ύ'},    {U'а', U'я', U'А'},    {U'ѐ', U'џ', U'Ѐ'},
    {U'ґ', U'ҿ', U'Ґ', 2},
};

char32_t Capital(char32_t c) {
    for (const CaseRange& range : CaseRanges) {
        // With a step of two, 'ă' (0x103) is 2 past 'ā' and maps to 0x102. The capital 'Ă' (0x102)
        // is 1 past it, fails the remainder test and stays.
        if (c >= range.First && c <= range.Last && (c - range.First) % range.Step == 0) {
            return range.FirstCapital + (c - range.First);
        }
    }
    return c;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    // `at` throws when the position is at or past the end. The number of leading one bits gives
    // the sequence length: none for ASCII, one for a stray continuation byte.
    const auto lead = static_cast<unsigned char>(text.at(position++));
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() - position < length - 1) {
        return ReplacementCharacter;
    }
    // The bytes E2 82 AC have length 3, so the mask is 0x0F and the value grows from 0x2 to 0x82
    // to 0x20AC.
    char32_t codePoint = lead & (0x7Fu >> length);
    for (const char next : text.substr(position, length - 1)) {
        const auto byte = static_cast<unsigned char>(next);
        if (std::countl_one(byte) != 1) {
            return ReplacementCharacter;
        }
        codePoint = codePoint << 6 | (byte & 0x3Fu);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    if (codePoint < SmallestOfLength[length] || !IsScalarValue(codePoint)) {
        return ReplacementCharacter;
    }
    // Only a success skips the whole sequence. After a failure the next call starts one byte
    // later, so E2 82 41 gives U+FFFD twice and then 'A'.
    position += length - 1;
    return codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) {
        codePoints += NextCodePoint(text, position);
    }
    return codePoints;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    const char32_t c = IsScalarValue(codePoint) ? codePoint : ReplacementCharacter;
    if (c < SmallestOfLength[2]) {
        text += static_cast<char>(c);
        return;
    }
    const unsigned length = c < SmallestOfLength[3] ? 2 : c < SmallestOfLength[4] ? 3 : 4;
    // The cast keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves the lead bits
    // 0xE0.
    text += static_cast<char>(0xFF00u >> length | c >> (6 * (length - 1)));
    for (unsigned left = length - 1; left > 0; --left) {
        text += static_cast<char>(0x80u | (c >> (6 * (left - 1)) & 0x3Fu));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        // The result may differ in length from the input: 'ı' takes two bytes and its capital 'I'
        // one.
        AppendUtf8(result, Capital(NextCodePoint(text, position)));
    }
    return result;
}

}  // namespace Base
