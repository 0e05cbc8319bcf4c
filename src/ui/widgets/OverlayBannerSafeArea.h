#pragma once

#include <optional>

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Tarnis {
class IVeloraService;
}

namespace Borea {

/// Keeps a rectangle that fills its parent clear of the advert banner at the foot of the screen.
class OverlayBannerSafeArea final : public InjectContextBehaviour {
public:
    /// Canvas units, whatever height the banner reports.
    static constexpr float BannerSafeHeight = 180;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Does nothing before the component has started.
    void RefreshView();
    void RefreshView(bool isBannerEnabled, float bannerHeight, float areaHeight);

private:
    void Start() override;

    Ref<RectTransform> _area;
    Service<IVeloraService> _veloraService;
    std::optional<float> _initialHeight;
};

}  // namespace Borea
