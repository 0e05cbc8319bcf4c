#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/Framework.h"

namespace Tarnis {

/// The texts that the player reads, by key.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// An unknown key gives the fallback, or else the key itself.
    virtual std::string GetString(std::string_view key, std::optional<std::string> fallbackValue = {}) const = 0;
};

}  // namespace Tarnis
