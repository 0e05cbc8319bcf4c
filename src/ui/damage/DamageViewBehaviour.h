#pragma once

#include "engine/scene/templates/Template.h"
#include "model/character/Tool.h"
#include "model/collectables/CollectableType.h"
#include "ui/damage/HealthView.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class IBoosterService;
class ICollectablesService;

/// What a hit shows on its target: a health bar at this object, and floating numbers. The target binds it to itself.
class DamageViewBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// From 0 for empty to 1 for full.
    void RenderHealth(float value, HealthViewColor color);
    void HideHealth();
    /// The number is decoration, and appears a little above `height`, a height in the world.
    void RenderDamage(int renderDamage, float height, ToolType tool);

private:
    void CreateHealthView();

    bool _showDamage = true;
    Template _damageView;
    Template _healthView;
    /// None for a bar without an icon.
    CollectableType _collectableTypeIcon = CollectableType::None;
    Service<ICollectablesService> _collectablesService;
    Service<IBoosterService> _boosterService;
    Ref<HealthView> _healthViewCached;
};

}  // namespace Borea
