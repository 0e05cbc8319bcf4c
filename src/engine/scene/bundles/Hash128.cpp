/*
 * Makes 128-bit identifiers from the SHA-256 of some bytes or from hexadecimal text, and writes
 * them as text that parses back to the same value.
 */
#include "engine/scene/bundles/Hash128.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <charconv>

namespace Engine {

Hash128 Hash128::Compute(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    Hash128 hash;
    // Only the first 16 of the 32 digest bytes are used, most significant first: 12 34 56 78
    // becomes the word 0x12345678.
    for (std::size_t i = 0; i < sizeof hash.Words; ++i) hash.Words[i / 4] = hash.Words[i / 4] << 8 | digest[i];
    return hash;
}

std::optional<Hash128> Hash128::TryParse(std::string_view text) {
    constexpr std::size_t DigitsPerWord = 8;
    Hash128 hash;
    if (text.size() != DigitsPerWord * hash.Words.size()) return std::nullopt;
    const char* digits = text.data();
    for (std::uint32_t& word : hash.Words) {
        const char* end = digits + DigitsPerWord;
        // Reading stops at the first character that is not a hexadecimal digit, so stopping early
        // means bad text. Eight digits cannot overflow a word.
        if (std::from_chars(digits, end, word, 16).ptr != end) return std::nullopt;
        digits = end;
    }
    return hash;
}

std::string Hash128::ToString() const {
    return fmt::format("{:08x}", fmt::join(Words, ""));
}

}  // namespace Engine
