/*
 * Ties the bonfire's record in the world to its model, flames, warm area and snow. Changes of the
 * record pass through OnBuildingUpdated, which settles the level first, then the state, then the
 * radius. A finished upgrade takes the same road: OnUpgradeCompleted dispatches a changed record,
 * and the visible result follows from the observer. Deliveries arrive apart from this, from the
 * world's sinks and from the cache, and end in sparks. The observers start in OnInitialized, after
 * the fields they compare against have been filled.
 */
#include "buildings/bonfire/BonfireBehaviour.h"

#include "base/Text.h"
#include "buildings/bonfire/BonfireFxBehaviour.h"
#include "buildings/core/BuildingBehaviour.h"
#include "character/tools/CircleAreaRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/ProgressEvents.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/Presence.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "ui/overlays/UpgradeResultOverlay.h"

namespace Borea {

namespace {

constexpr std::string_view SinkIdPrefix = "bonfire-sink";

/// Seconds from a log's arrival to its sparks.
constexpr float WoodEffectDelay = 0.5f;

Shared<Building> FindBonfire(const World& world) {
    return FirstOrDefault(world.Buildings, Where(&Building::Type, BuildingType::Bonfire));
}

/// What the bonfire's sinks hold, of those that are not yet full.
int DeliveredValue(const List<Sink>& sinks) {
    return Sum(sinks, [](const Shared<Sink>& sink) {
        // A sink that fills up drops out of the sum, so the total can fall, even to 0, although
        // nothing was taken away. OnValueUpdated allows for that.
        const bool isOpen = Contains(sink->Id, SinkIdPrefix) && !sink->Completed && !sink->Ready();
        return isOpen ? Sum(sink->Current, [](const Shared<Collectable>& goods) { return goods->Amount; }) : 0;
    });
}

/// From 0 at the first level to 1 at the last.
float IntensityOf(int level, int levelCount) {
    // Level 3 of 5 gives 2 / 4 = 0.5. A single level gives 0, which also avoids a division by
    // zero.
    return levelCount > 1 ? static_cast<float>(level - 1) / static_cast<float>(levelCount - 1) : 0;
}

}  // namespace

void BonfireBehaviour::Describe(Fields& field) {
    UpgradableBehaviour::Describe(field);
    field("area", _areaCollider);
    field("npcArea", _npcAreaCollider);
    field("uiTriggerZone", _uiTriggerZone);
    field("areaFxCurve", _areaFxCurve);
    field("fx", _bonfireFxBehaviour);
    field("ring", _areaRenderer);
    field.Required("levelObjects", _levelObjects);
    field.Inject("_tutorialService", _tutorialService);
    field.Inject("_cacheService", _cacheService);
}

void BonfireBehaviour::OnInjectComplete() {
    _areaRenderer->Initialize();
    // Set once from the parameters; unlike the fire's own area, this one does not grow with the
    // level.
    _npcAreaCollider->SetRadius(Params().Current<ParamsWrapper>()->Values->Default->BonfireNpcTriggerDistance);
    _areaCollider->TriggerEnterListener().Subscribe(
        this, [this](const Ref<Collider>& other) { OnFireAreaCrossed(*other, true); });
    _areaCollider->TriggerExitListener().Subscribe(
        this, [this](const Ref<Collider>& other) { OnFireAreaCrossed(*other, false); });

    if (const auto& trigger = Host().UiTrigger()) {
        trigger->TriggerEnterListener().Subscribe(this, &BonfireBehaviour::OnUpgradeTriggerEnter);
        trigger->TriggerExitListener().Subscribe(this, &BonfireBehaviour::HidePanel);
    }
}

void BonfireBehaviour::Initialize(WorldStore store, std::vector<Ref<ObstacleBehaviour>> obstacles) {
    _obstacles = std::move(obstacles);
    StoreBehaviour::Initialize(std::move(store));
}

void BonfireBehaviour::OnInitialized() {
    // Both values are read before the subscriptions below, so a first notice that carries the
    // saved level or goods is not taken for an upgrade or a delivery.
    _currentLevel = OrBlank(FindBonfire(*State())).Level;
    _currentValue = DeliveredValue(State()->Sinks);

    Observe(FindBonfire).Subscribe(this, &BonfireBehaviour::OnBuildingUpdated);
    FollowActivity();
    Observe([](const World& world) {
        return DeliveredValue(world.Sinks);
    }).Subscribe(this, &BonfireBehaviour::OnValueUpdated);
    // Either source may change first, so both lead to the same handler, which reads the current
    // values itself.
    _cacheService->Sinks().Subscribe(this, &BonfireBehaviour::OnValueUpdated);
}

float BonfireBehaviour::Radius() const {
    return _areaCollider->Radius();
}

bool BonfireBehaviour::IsLit() const {
    return Initialized() && OrBlank(FindBonfire(*State())).State == BuildingState::Active;
}

Task<> BonfireBehaviour::OnBuildingUpdated(Shared<Building> building) {
    if (!building) co_return;
    const List<BonfireLevel> levels = OrBlank(Params().Current<ParamsWrapper>()->Bonfire).Levels;
    if (levels.empty()) co_return Logger().Warning("[Bonfire]: No levels are configured. Skip.");

    const auto entry = FirstOrDefault(levels, Where(&BonfireLevel::Level, building->Level));
    const bool isAtTop = building->Level >= MaxBy(levels, &BonfireLevel::Level)->Level;
    // Measured before the overlay can suspend this task, so the spread starts from the radius and
    // intensity at the time the record arrived.
    const Blaze from{Radius(), _bonfireFxBehaviour->FireIntensity()};
    // A level without a configured entry keeps the present radius; only the intensity follows the
    // level.
    const Blaze to{entry ? entry->RadiusUnits : from.Radius, IntensityOf(building->Level, levels.Count())};

    // The new level is stored before the wait, so another notice with the same level, arriving
    // while the overlay is being opened, does not open it a second time.
    if (std::exchange(_currentLevel, building->Level) != building->Level) {
        co_await Ui().OpenOverlayAsync<UpgradeResultOverlay>({UpgradeType::Bonfire, Host().Id(), AsStore()},
                                                             OpenType::Single);
    }
    UpdateLevel(building->State, _currentLevel, isAtTop);
    StateUpdate(building->State, to.Intensity, isAtTop);
    co_await SetRadius(from, to);
}

void BonfireBehaviour::ClearAllSnow() {
    // Holding the Shared keeps this list alive while the dispatches in the loop change the state.
    const Shared<World> world = State();
    for (const Shared<Obstacle>& obstacle : world->Obstacles) {
        // Skipping the finished ones matters because this runs again for each later record of a
        // burning fire at the top level.
        if (obstacle->Type != ObstacleType::Complete)
            Dispatch(ObstacleUpdated{With(obstacle, &Obstacle::Type, ObstacleType::Complete)});
    }
}

void BonfireBehaviour::UpdateLevel(BuildingState state, int level, bool isAtTop) {
    if (state == BuildingState::Active && isAtTop) ClearAllSnow();
    if (_levelObjects.empty()) return;
    // Levels beyond the models show the last one: with 4 models, level 6 shows index 3.
    const int index = std::clamp(level, 0, static_cast<int>(_levelObjects.size()) - 1);
    // Has to be found before the loop below, which changes what is active. If the right model was
    // already showing, the puff, the sound and the appearance are skipped.
    const int shown = FindIndex(_levelObjects, [](const auto& model) { return model->Owner().ActiveSelf(); });
    for (const auto& model : _levelObjects) model->Owner().SetActive(model == _levelObjects[index]);
    if (shown == index) return;

    if (index > 0) {
        _bonfireFxBehaviour->UpgradePuffFx();
        _bonfireFxBehaviour->PlayUpgradeSfx();
    }
    _levelObjects[index]->RenderAsync(Vector3::One * 0.9f, Vector3::One * 1.05f, true).Forget();
}

void BonfireBehaviour::StateUpdate(BuildingState state, float intensity, bool isAtTop) {
    // Acts on a change of state only. A level gained while the fire burns gets its intensity
    // through SetRadius instead.
    if (std::exchange(_latestType, state) == state) return;

    const bool isLit = state == BuildingState::Active;
    if (isLit) _tutorialService->EventAsync(TutorialStepType::FireLight).Forget();
    _bonfireFxBehaviour->RenderIntensity(isLit ? intensity : 0);
    _bonfireFxBehaviour->SetFireActive(isLit);
    _bonfireFxBehaviour->OnRadiusChanged(Radius());
    _uiTriggerZone->SetActive(isLit);
    _areaRenderer->Owner().SetActive(isLit && !isAtTop);
}

Task<> BonfireBehaviour::SetRadius(Blaze from, Blaze to) {
    // Being lit is read from the world as it is now, which may be newer than the record that
    // started the update. An unlit fire warms nothing, so its area shrinks to 0 without a spread.
    if (!IsLit()) co_return _areaCollider->SetRadius(0);
    if (to.Radius > AreaSmoothRadius) co_return RenderBlaze(to);

    for (float elapsed = 0; elapsed < AreaFxDuration; elapsed += GameTime().Delta) {
        const float share = elapsed / AreaFxDuration;
        // The radius is unclamped so that the curve may overshoot: from 4 to 8, a curve value of
        // 1.1 gives 8.4. The intensity ignores the curve and moves evenly; 0.2 of the 0.8 seconds
        // is a share of 0.25.
        RenderBlaze({LerpUnclamped(from.Radius, to.Radius, _areaFxCurve.Evaluate(share)),
                     Lerp(from.Intensity, to.Intensity, share)});
        co_await NextFrame();
    }
}

void BonfireBehaviour::RenderBlaze(Blaze blaze) {
    _bonfireFxBehaviour->RenderIntensity(blaze.Intensity);
    _bonfireFxBehaviour->OnRadiusChanged(blaze.Radius);
    _areaRenderer->RenderRadius(blaze.Radius);
    // The collider must have its new radius before the snow is pressed, since the obstacles are
    // handed the collider and not a number.
    _areaCollider->SetRadius(blaze.Radius);
    OnSphereRadiusChanged();
}

void BonfireBehaviour::OnSphereRadiusChanged() {
    for (const auto& obstacle : _obstacles) obstacle->SetVertices(_areaCollider, 0);
}

// The result screen opens when the new level is seen.
void BonfireBehaviour::OnUpgradeCompleted() {
    const Shared<Building> building = FindBonfire(*State());
    if (!building) return;
    // The first completion lights the fire: Locked becomes Active, the level stays as it is, and
    // no upgrade event is sent. Later ones raise the level by one.
    if (building->State == BuildingState::Locked) {
        return Dispatch(BuildingUpdated{With(building, &Building::State, BuildingState::Active)});
    }
    const int level = building->Level + 1;
    Dispatch(BuildingUpdated{With(building, &Building::Level, level)});
    Analytics().Event(BuildingUpgradeCompleted{building->Id, level});
}

void BonfireBehaviour::OnUpgradeTriggerEnter() {
    if (!IsLit() || InProgress()) return HidePanel();

    // The panel would get in the way of a rescue.
    if (!Any(State()->Npc, Where(&Npc::State, NpcState::Roped))) ShowPanel();
}

void BonfireBehaviour::OnValueUpdated() {
    const List<Sink> inFlight = _cacheService->Sinks().Value();
    // The cached sinks, when present, take the place of the world's.
    const int value = DeliveredValue(inFlight.IsPresent() ? inFlight : State()->Sinks);
    if (value > _currentValue) _bonfireFxBehaviour->AddWoodFx(WoodEffectDelay).Forget();
    // A smaller value other than 0 is ignored. From 4, a value of 6 brings sparks and is stored, 5
    // changes nothing, and 0 resets the count so that the next delivery counts as a rise again.
    if (value == 0 || value > _currentValue) _currentValue = value;
}

void BonfireBehaviour::OnFireAreaCrossed(const Collider& other, bool isInside) {
    if (!IsCharacter(other)) return;
    _bonfireFxBehaviour->SetFireAreaActive(isInside);
    // Entering starts the loop in SetFireAreaActive, so its audible distance is set again for the
    // present radius.
    if (isInside) _bonfireFxBehaviour->OnRadiusChanged(Radius());
}

}  // namespace Borea
