#pragma once

#include <functional>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "engine/ui/Sprite.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Canvas;
}

namespace Borea {

class IndicatorView;

/// Pointers at the screen's edge toward the targets of the running objectives that are off screen and near. Nearby
/// targets with one icon share a pointer, and only a few pointers of one icon show at once.
class IndicatorsView final : public StoreBehaviour {
public:
    struct RenderData {
        Ref<SceneObject> Target;
        Engine::Sprite Sprite;
        /// Whether the target still counts.
        std::function<bool()> AvailableFunc;
    };

    struct IndicatorData {
        Ref<SceneObject> Target;
        Ref<IndicatorView> Indicator;
        std::function<bool()> AvailableFunc;
    };

    void Describe(Fields& field) override;

    using StoreBehaviour::Initialize;
    void Initialize(WorldStore store, Ref<SceneObject> characterTransform);
    /// Adds the targets that it does not know yet; targets are never taken away.
    void RefreshRendersData(const std::vector<RenderData>& rendersData);
    /// Hides every pointer while the camera is held elsewhere.
    void Lock(bool value);
    /// Keeps the pointers inside the rectangle as well as the screen's safe area; without one, the safe area alone.
    void KeepWithin(Ref<SceneObject> area) { _indicatorsSafeArea = std::move(area); }

private:
    void LateUpdate() override;
    void OnDestroy() override { Dispose(); }

    void Dispose();
    void Refresh();
    void Place(IndicatorData& data, const Rect& area);

    Template _indicatorTemplate;
    Ref<SceneObject> _indicatorsRoot;
    /// Canvas units between a pointer and the edge of its area.
    float _screenPadding = 70;
    Ref<SceneObject> _indicatorsSafeArea;
    Ref<Engine::Canvas> _canvas;

    std::vector<RenderData> _rendersData;
    float _minShowDistance = 0;
    int _similarTypesShowCount = 0;
    float _groupRadius = 0;
    Ref<SceneObject> _characterTransform;
    bool _isLocked = false;
    std::vector<IndicatorData> _indicatorsData;
    /// Indices into `_indicatorsData`.
    std::vector<std::vector<int>> _groupedIndicatorsData;
};

}  // namespace Borea
