#pragma once

#include "engine/scene/ObjectPool.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/character/Tool.h"

namespace Borea {

/// Shows short-lived hints over what the character cannot work on.
class CharacterHintsBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void RenderLevelHint(ToolType type, int level, const Ref<SceneObject>& target);
    void RenderLockHint(const Ref<SceneObject>& target);

private:
    void OnInjectComplete() override;
    /// Lends a view of the pool to the target, rendered with the arguments, until it has faded.
    template <class View, class... Arguments>
    Task<> ShowAsync(ObjectPool* pool, Ref<SceneObject> target, Arguments... arguments);

    Template _levelHint;
    Template _lockHint;
    ObjectPool _levelHints;
    ObjectPool _lockHints;
};

}  // namespace Borea
