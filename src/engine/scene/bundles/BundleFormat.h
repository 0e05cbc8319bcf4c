#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Assets.h"

namespace Engine {

/// What a bundle file holds.
struct BundleContents {
    std::string Name;
    /// The text of each asset by its path.
    MemoryAssets::Contents Assets;
};

/// A bundle file is the magic "BOREABDL", the format version, the CRC-32 of the payload, and the payload in gzip.
/// The payload is the bundle's name, then a path and a text for each asset, every one led by its length.
/// Numbers are 32 bits, least significant byte first. Any thread.
namespace BundleFormat {

std::string Write(const BundleContents& contents);

/// The file that carries a payload.
std::string Seal(std::string_view payload);

/// Throws a `FormatError` that says what is wrong. An `expectedCrc` of 0 accepts any bundle that is whole.
BundleContents Read(std::string_view file, std::uint32_t expectedCrc = 0);

/// The checksum that the file declares.
std::uint32_t CrcOf(std::string_view file);

}  // namespace BundleFormat
}  // namespace Engine
