#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CollectableType.h"
#include "objects/sources/CollectableFlyOptions.h"

namespace Borea {

/// Flies its object along curves, a step each frame.
class CollectableFlyBehaviour final : public InjectContextBehaviour {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& field) override;

    CollectableType Type() const { return _type; }

    /// Follows the target, and ends as its child, at its origin.
    void FlyToTarget(Ref<SceneObject> target, CollectableFlyOptions options, Callback onComplete = {});
    void FlyToPosition(Vector3 position, CollectableFlyOptions options, Callback onComplete = {});

private:
    enum class FlyMode { Target, Position };

    Task<> FlyAsync(Callback onComplete);
    /// Where the flight ends, as of now.
    Vector3 EndPoint();

    CollectableType _type{};
    CollectableFlyOptions _options;
    FlyMode _flyMode = FlyMode::Target;
    Ref<SceneObject> _target;
    /// For a target, where it was last seen.
    Vector3 _targetPosition;
};

}  // namespace Borea
