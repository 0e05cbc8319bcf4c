#pragma once

#include "engine/scene/templates/Template.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CollectableType.h"

namespace Borea {

class ICollectablesService;

/// Flies a quest's coins from the card to the HUD's counter. It only shows the reward, which the journal grants.
class AppendCollectablesBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Spreads the icons by up to `offset` units, and ends when all have arrived. Only Soft can fly.
    Task<> AppendAsync(float offset, CollectableType type, int amount);

private:
    Template _appendView;
    Ref<SceneObject> _effectRoot;
    Ref<SceneObject> _softTarget;
    Service<ICollectablesService> _collectablesService;
};

}  // namespace Borea
