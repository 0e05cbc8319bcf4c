#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

/// Sends the hammers of a scaffold from one of its points to the next.
class BuildingConstructionBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// Has the hammer strike at the next point.
    void Enable(SceneObject& hammer);

private:
    void OnEnable() override;
    void OnDisable() override { _disposables.Clear(); }

    Ref<SceneObject> _hammersParent;
    Ref<SceneObject> _pointsParent;

    /// The first hammer moves on after this many seconds, the second after twice as many, and so on.
    float _enableTime = 0.5f;

    int _currentPointIndex = 0;
    SubscriptionGroup _disposables;
};

}  // namespace Borea
