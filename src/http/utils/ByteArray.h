/*
 * Converts between text and bytes without changing them: BytesOf copies, while TextOf only views
 * bytes that must outlive the view.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Pluvo {

using ByteArray = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteArray BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string_view TextOf(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace Pluvo
