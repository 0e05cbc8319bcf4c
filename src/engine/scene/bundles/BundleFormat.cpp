/*
 * Writes and reads bundle files. `Write` lines up the name and assets as one payload, and `Seal`
 * compresses it behind a header with its checksum. `Read` goes the other way: header, checksums,
 * then the payload piece by piece. The `Take` functions cut what they read off the front of the
 * view they are given, so the order of the calls is the order of the fields in the file.
 */
#include "engine/scene/bundles/BundleFormat.h"

#include <fmt/format.h>
#include <zlib.h>

#include <utility>

#include "base/Compress.h"
#include "base/Errors.h"

namespace Engine::BundleFormat {
namespace {

constexpr std::string_view Magic = "BOREABDL";
// `TakeHeader` accepts this version alone, so raising it shuts out all bundles written before.
constexpr std::uint32_t FormatVersion = 1;

Base::Compress::ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string TextOf(const Base::Compress::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Taken over the uncompressed payload. `crc32_z` has a `size_t` length, where `crc32` would cut it
// to an `unsigned int`.
std::uint32_t Crc32(std::string_view text) {
    return static_cast<std::uint32_t>(crc32_z(0, BytesOf(text).data(), text.size()));
}

[[noreturn]] void ThrowDamaged(std::string_view reason) {
    throw Base::FormatError(fmt::format("the bundle is damaged: {}", reason));
}

// The number 0x01020304 is written as the bytes 04 03 02 01.
void AppendNumber(std::string& out, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(number >> shift);
}

void AppendText(std::string& out, std::string_view text) {
    AppendNumber(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// The result points into the same buffer as `in` and lives no longer than it. The length is
// checked first because `substr` would throw `std::out_of_range`, which is no `FormatError`.
std::string_view Take(std::string_view& in, std::size_t count) {
    if (count > in.size()) ThrowDamaged("it is cut short");
    return std::exchange(in, in.substr(count)).substr(0, count);
}

std::uint32_t TakeNumber(std::string_view& in) {
    std::uint32_t number = 0;
    // Every byte enters at the top and is pushed down by those after it: 04 03 02 01 gives
    // 0x04000000, 0x03040000, 0x02030400 and at last 0x01020304.
    for (const std::uint32_t byte : BytesOf(Take(in, sizeof number))) number = number >> 8 | byte << 24;
    return number;
}

std::string TakeText(std::string_view& in) {
    // The length is taken before `Take` starts, and `in` is a reference, so `Take` begins just
    // behind it.
    return std::string(Take(in, TakeNumber(in)));
}

/// Gives the declared checksum.
std::uint32_t TakeHeader(std::string_view& file) {
    if (!file.starts_with(Magic)) throw Base::FormatError("the file is no bundle");
    file.remove_prefix(Magic.size());
    if (const std::uint32_t version = TakeNumber(file); version != FormatVersion) {
        throw Base::FormatError(fmt::format("the bundle has format {}, not {}", version, FormatVersion));
    }
    return TakeNumber(file);
}

std::string Inflate(std::string_view compressed) {
    try {
        return TextOf(Base::Compress::GzipFromBytes(BytesOf(compressed)));
    } catch (const Base::FormatError& error) {
        ThrowDamaged(error.what());
    }
}

BundleContents ReadPayload(std::string_view payload) {
    BundleContents contents{.Name = TakeText(payload)};
    // No count is stored, so the assets end where the payload does. A bundle without assets is its
    // name alone, and of two assets with the same path the later one stays.
    while (!payload.empty()) {
        // Needs a statement of its own: an assignment evaluates its right side first, so in a
        // single line the path would be read as the text.
        std::string path = TakeText(payload);
        contents.Assets[std::move(path)] = TakeText(payload);
    }
    return contents;
}

}  // namespace

std::string Write(const BundleContents& contents) {
    std::string payload;
    AppendText(payload, contents.Name);
    for (const auto& [path, text] : contents.Assets) {
        AppendText(payload, path);
        AppendText(payload, text);
    }
    if (payload.size() > Base::Compress::MaxInflatedSize) {
        throw Base::ArgumentError(fmt::format("bundle {} is too large to be read back", contents.Name));
    }
    return Seal(payload);
}

std::string Seal(std::string_view payload) {
    std::string file(Magic);
    AppendNumber(file, FormatVersion);
    AppendNumber(file, Crc32(payload));
    return file + TextOf(Base::Compress::GzipAsBytes(BytesOf(payload)));
}

BundleContents Read(std::string_view file, std::uint32_t expectedCrc) {
    const std::uint32_t crc = TakeHeader(file);
    // Compared before inflating, so a bundle other than the expected one is refused without being
    // unpacked. That the payload really has this checksum is tested below, before any of it is
    // parsed.
    if (expectedCrc != 0 && crc != expectedCrc) {
        throw Base::FormatError(fmt::format("the bundle has checksum {:08x}, not {:08x}", crc, expectedCrc));
    }
    const std::string payload = Inflate(file);
    if (Crc32(payload) != crc) ThrowDamaged("its checksum does not match");
    return ReadPayload(payload);
}

// The view is a copy, so the caller's stays whole. The payload is neither unpacked nor checked
// against the result.
std::uint32_t CrcOf(std::string_view file) {
    return TakeHeader(file);
}

}  // namespace Engine::BundleFormat
