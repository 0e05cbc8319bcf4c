#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The developers' frame-time graph over every screen: shown while this component is enabled. Disabled, the graph's
/// object is inactive, so that nothing is timed or drawn for it.
class PerformanceGraph final : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Starts inactive.
    Ref<SceneObject> _graph;
};

}  // namespace Engine
