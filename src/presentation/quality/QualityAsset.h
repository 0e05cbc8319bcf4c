#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Fields.h"
#include "presentation/quality/IQualityService.h"

namespace Borea {

/// How the renderer draws on a tier.
struct QualityAsset {
    QualityType Type = QualityType::High;
    Engine::RenderQuality Asset = Engine::RenderQuality::High;

    void Describe(Engine::Fields& field) {
        field.Required("type", Type);
        field.Required("asset", Asset);
    }
};

}  // namespace Borea
