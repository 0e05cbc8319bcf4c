/*
 * Declares a hash and two text encodings, whose results are independent copies of their input.
 */
#pragma once

#include <string>
#include <string_view>

#include "http/utils/ByteArray.h"

namespace Pluvo::Crypto {

/// 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view text);
std::string ToHex(ByteView bytes);
std::string ToBase64(std::string_view text);

}  // namespace Pluvo::Crypto
