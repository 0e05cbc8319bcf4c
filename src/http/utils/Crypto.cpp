/*
 * Hashes and encodes through OpenSSL and returns the results as text.
 */
#include "http/utils/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace Pluvo::Crypto {
namespace {

const unsigned char* Unsigned(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Sha256(std::string_view text) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Unsigned(text), text.size(), digest.data());
    return ToHex(digest);
}

std::string ToHex(ByteView bytes) {
    // Pads each byte to two digits, so 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(std::string_view text) {
    // Each started group of three bytes gives four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    const std::size_t length = (text.size() + 2) / 3 * 4;
    // `EVP_EncodeBlock` also writes a terminating zero, which is cut off below.
    ByteArray terminated(length + 1);
    EVP_EncodeBlock(terminated.data(), Unsigned(text), static_cast<int>(text.size()));
    return std::string(TextOf(terminated).substr(0, length));
}

}  // namespace Pluvo::Crypto
