#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"

namespace Base {

BOREA_ENUM(CompressType, None, Gzip, Brotli);

/// Compression of bytes, and of texts to base64. A type other than Gzip or Brotli leaves the bytes as they are.
/// Reading throws `FormatError` for data that is damaged, cut short or larger than `MaxInflatedSize` when inflated.
namespace Compress {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t MaxInflatedSize = std::size_t{32} << 20;

Bytes AsBytes(ByteView bytes, CompressType type);
Bytes FromBytes(ByteView bytes, CompressType type);

std::string AsString(std::string_view text, CompressType type);
std::string FromString(std::string_view base64, CompressType type);

Bytes GzipAsBytes(ByteView bytes);
Bytes GzipFromBytes(ByteView bytes);
Bytes BrotliAsBytes(ByteView bytes);
Bytes BrotliFromBytes(ByteView bytes);

}  // namespace Compress
}  // namespace Base
