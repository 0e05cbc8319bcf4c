#pragma once

#include <optional>

#include "base/Enum.h"

namespace Borea {

BOREA_ENUM(QualityType, Low, Medium, High);

/// Chooses and applies the graphics tier.
class IQualityService {
public:
    virtual ~IQualityService() = default;

    /// The tier that suits this device.
    virtual Borea::QualityType QualityType() const = 0;
    /// Applies the tier, or without one the device's.
    virtual void AdjustQuality(std::optional<Borea::QualityType> type = std::nullopt) = 0;
};

}  // namespace Borea
