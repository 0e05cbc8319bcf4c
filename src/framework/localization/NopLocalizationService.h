#pragma once

#include "framework/localization/ILocalizationService.h"

namespace Tarnis {

/// Gives every key back as it is.
class NopLocalizationService final : public ILocalizationService {
public:
    std::string GetString(std::string_view key, std::optional<std::string> = {}) const override {
        return std::string(key);
    }
};

}  // namespace Tarnis
