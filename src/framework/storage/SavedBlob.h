#pragma once

#include <string>
#include <string_view>

#include "base/AnyValue.h"

/// The text that holds everything the game keeps between runs.
namespace Tarnis::SavedBlob {

/// An empty text holds nothing. Throws a `FormatError`, also for a type tag that names no saved record.
Base::AnyValue::Dictionary Read(std::string_view text);

std::string Write(const Base::AnyValue::Dictionary& values);

}  // namespace Tarnis::SavedBlob
