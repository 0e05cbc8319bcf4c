/*
 * Reacts to where the character goes: snow is shovelled away, hurdles around a building are
 * cleared, and the HUD and weather follow the bonfire. Entering a building's area with a shovel
 * runs ShovelOut on each of its colliders and then OnBuildingAreaCleared, which records the result
 * in the store. These handlers read the world through _worldStore and act on the scene through
 * _worldInstance, so both must be set first.
 */
#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "presentation/environment/WeatherBehaviour.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"

namespace Borea {

namespace {

/// Each hurdle once, though it may stand in several spheres. Other shapes are skipped.
std::vector<Ref<HurdleBehaviour>> HurdlesInSpheres(const std::vector<Ref<Collider>>& areas) {
    std::vector<Ref<HurdleBehaviour>> hurdles;
    for (const Ref<Collider>& area : areas) {
        const auto sphere = area.As<SphereCollider>();
        if (!sphere) continue;
        // The centre is local to the collider's owner, while the overlap query works in world
        // space, hence the transform.
        for (const auto& found :
             Physics::OverlapSphere(sphere->Owner().TransformPoint(sphere->Center()), sphere->Radius())) {
            if (const auto hurdle = found->Owner().GetComponent<HurdleBehaviour>()) hurdles.push_back(hurdle);
        }
    }
    // Neighbouring spheres may both find the same hurdle, so duplicates are dropped before the
    // list is cleared.
    return Distinct(hurdles);
}

}  // namespace

void CoreBehaviour::OnHurdleAreaEnter(const Ref<HurdleBehaviour>& hurdle) {
    if (HasShovel()) ShovelOut(hurdle->AreaCollider());
}

void CoreBehaviour::ShovelOut(const Ref<Collider>& area) {
    constexpr float Duration = 0.5f;
    for (const auto& obstacle : _worldInstance->Obstacles) obstacle->SetVertices(area, Duration);
}

bool CoreBehaviour::HasShovel() const {
    const Shared<Character> character = _worldStore->State()->Character;
    return character && character->HasTool(ToolType::Shovel);
}

void CoreBehaviour::OnBuildingAreaEnter(const Ref<BuildingBehaviour>& building) {
    // AreaCleaned is set by OnBuildingAreaCleared below, so a second visit stops here and does not
    // dispatch the unlocks again.
    if (!HasShovel() || OrBlank(building->Record()).AreaCleaned) return;
    for (const auto& area : building->ClearColliders()) ShovelOut(area);
    OnBuildingAreaCleared(building->Id());
}

void CoreBehaviour::OnCleanHurdlesFromArea(const Ref<BuildingBehaviour>& building) {
    if (!_worldInstance || !_worldInstance->Hurdles) return;
    const auto params = CurrentParams();
    const auto value = FirstOrDefault(OrBlank(params->Buildings).Values, HasId(building->Id()));
    // Needs the FoundationCleaning setting to be on, and a building not marked
    // FoundationWithoutSink.
    if (!params->Values->Default->FoundationCleaning || OrBlank(value).FoundationWithoutSink) return;
    // False here, where OnCleanHurdlesFromExpedition passes true to clear hurdles with their
    // rewards.
    _worldInstance->Hurdles->ClearHurdles(HurdlesInSpheres(building->ClearColliders()), false);
}

void CoreBehaviour::OnBuildingAreaCleared(const std::string& buildingId) {
    Logger().Info("[Core]: Building Cleared: " + buildingId);
    // The record in the state is not edited: a copy is built with the flag set and dispatched in
    // its place. An id with no building skips this and still goes on to the unlocks.
    if (const auto building = _worldStore->State()->FindBuilding(buildingId)) {
        Building::Builder cleared{*building};
        cleared.AreaCleaned = true;
        _worldStore->Dispatch(BuildingUpdated{cleared.Build()});
    }

    // The same id is looked up among the sinks, whose entry lists what the cleared area opens up.
    const auto plot = FirstOrDefault(CurrentParams()->Sinks->Values, Where(&SinkValue::Id, buildingId));
    if (!plot) return Logger().Warning("[Core]: Building " + buildingId + ", noting to unlock...");
    const auto unlocks = plot->UnlockedObjects();
    if (unlocks.empty()) return Logger().Warning("[Core]: Building " + buildingId + ", has no any unlocks...");
    for (const auto& unlock : unlocks) {
        // Unlocks of other types are passed over without a message.
        if (unlock->Type == ObjectType::Sink) _worldStore->Dispatch(SinkUnlocked{unlock->Id});
    }
}

void CoreBehaviour::OnNearBonfireChanged(bool isNear) {
    const Shared<World> world = _worldStore->State();
    // Cold and the bonfire matter only in the home city of a lasting world; expeditions and other
    // cities leave the HUD and weather untouched.
    if (world->Type != WorldType::Default || world->Locality != LocalityType::Home) return;
    _defaultUi->RenderNearBonfire(isNear);
    _weather->RenderFreezing(!isNear);
}

}  // namespace Borea
