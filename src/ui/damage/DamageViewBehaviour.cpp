/*
 * Puts hit feedback on a target in two independent ways. The health bar is created at the first
 * `RenderHealth`, kept, and afterwards only shown, hidden and refilled, while each damage number
 * is a fresh instance that is left to end itself. Both ways ensure injection before they use a
 * service.
 */
#include "ui/damage/DamageViewBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/damage/DamageView.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

/// The figures of every tool grow with the pickaxe's level.
float RenderMultiplierOf(const World& world, const ParamsWrapper& params) {
    const int level = world.Character->ToolLevel(ToolType::Pickaxe);
    // A level missing from the parameters yields a multiplier of 1, so the pickaxe then leaves the
    // number unscaled.
    const auto pickaxe = FirstOrDefault(params.Tools->PickaxeLevels, Where(&PickaxeLevel::Level, level));
    return pickaxe ? pickaxe->RenderDamageMultiplier : 1;
}

}  // namespace

void DamageViewBehaviour::Describe(Fields& field) {
    field("showDamage", _showDamage);
    field.Optional("damageView", _damageView);
    field("healthView", _healthView);
    field("collectableTypeIcon", _collectableTypeIcon);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_boosterService", _boosterService);
}

void DamageViewBehaviour::RenderHealth(float value, HealthViewColor color) {
    if (!_healthViewCached) CreateHealthView();
    _healthViewCached->SetActive(true, true);
    _healthViewCached->SetValue(value, color);
}

void DamageViewBehaviour::CreateHealthView() {
    EnsureInjected();
    _healthViewCached = _healthView.Instantiate<HealthView>(Owner());
    // The icon is chosen only here, so it stays the same for as long as the bar is cached.
    if (_collectableTypeIcon != CollectableType::None) {
        _healthViewCached->RenderIcon(_collectablesService->FindSprite(_collectableTypeIcon));
    }
}

void DamageViewBehaviour::HideHealth() {
    if (_healthViewCached) _healthViewCached->SetActive(false, true);
}

void DamageViewBehaviour::RenderDamage(int renderDamage, float height, ToolType tool) {
    if (!_showDamage || !_damageView) return;
    EnsureInjected();

    const auto params = Params().Current<ParamsWrapper>();
    const bool powerful = tool == ToolType::Pickaxe && _boosterService->Active(BoosterType::Powerful);
    const float factor = powerful ? PlayerExtensions::Factor(params->Character->Boosters, BoosterType::Powerful) : 1;
    // Rounding waits until the whole product is known: a render damage of 5 with factor 2 and
    // multiplier 1.25 gives 12.5, which is shown as 13.
    const float value = factor * static_cast<float>(renderDamage) * RenderMultiplierOf(*State(), *params);

    const Vector3 origin = Owner().Position();
    const Vector3 place{origin.X + SharedRandom::Range(-0.5f, 0.5f), height + SharedRandom::Range(0.5f, 1.f),
                        origin.Z + SharedRandom::Range(-0.5f, 0.5f)};
    // With no parent given, the number stands in the world and not under this object.
    _damageView.Instantiate<DamageView>({}, place, Quaternion{})->Render(CeilToInt(value), powerful, tool);
}

}  // namespace Borea
