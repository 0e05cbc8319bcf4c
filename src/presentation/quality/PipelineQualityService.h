#pragma once

#include <map>
#include <vector>

#include "framework/Framework.h"
#include "model/logger/ILoggerService.h"
#include "presentation/quality/QualityAsset.h"

namespace Borea {

/// Sets the frame rate and the renderer's quality by the device's processors and memory.
class PipelineQualityService final : public IQualityService {
public:
    /// Throws an `ArgumentError` when a tier has two assets.
    PipelineQualityService(ILoggerService& logger, const std::vector<QualityAsset>& qualityAssets);

    Borea::QualityType QualityType() const override;
    void AdjustQuality(std::optional<Borea::QualityType> type = std::nullopt) override;

private:
    void AdjustAsset(Borea::QualityType type);

    ILoggerService& _logger;
    std::map<Borea::QualityType, RenderQuality> _qualityAssets;
};

}  // namespace Borea
