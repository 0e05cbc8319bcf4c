#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Json.h"

/// The pieces of the library's log lines.
namespace Pluvo::LogText {

/// How much of a body is shown in a log line or kept in an exception.
inline constexpr std::size_t BodySize = 256;

/// The start of the text, followed by "..." when there is more.
std::string FirstBytes(std::string_view text, std::size_t count);
std::string FirstCharacters(std::string_view text, std::size_t count);

/// One line. Bytes that are no UTF-8 are replaced, since a body can be anything.
std::string Of(const Base::Json& json);

}  // namespace Pluvo::LogText
