#include "base/Sequences.h"
#include "model/actions/Actions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"
#include "objects/snow/ObstacleBehaviour.h"
#include "presentation/environment/WeatherBehaviour.h"
#include "scene/core/CoreBehaviour.h"
#include "scene/core/WorldBehaviour.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"

namespace Borea {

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

// TODO(buildings): OnBuildingAreaEnter and OnCleanHurdlesFromArea, which takes each hurdle once.

void CoreBehaviour::OnBuildingAreaCleared(const std::string& buildingId) {
    Logger().Info("[Core]: Building Cleared: " + buildingId);
    if (const auto building = _worldStore->State()->FindBuilding(buildingId)) {
        Building::Builder cleared{*building};
        cleared.AreaCleaned = true;
        _worldStore->Dispatch(BuildingUpdated{cleared.Build()});
    }

    const auto plot = FirstOrDefault(CurrentParams()->Sinks->Values, Where(&SinkValue::Id, buildingId));
    if (!plot) return Logger().Warning("[Core]: Building " + buildingId + ", noting to unlock...");
    const auto unlocks = plot->UnlockedObjects();
    if (unlocks.empty()) return Logger().Warning("[Core]: Building " + buildingId + ", has no any unlocks...");
    for (const auto& unlock : unlocks) {
        if (unlock->Type == ObjectType::Sink) _worldStore->Dispatch(SinkUnlocked{unlock->Id});
    }
}

void CoreBehaviour::OnNearBonfireChanged(bool isNear) {
    const Shared<World> world = _worldStore->State();
    if (world->Type != WorldType::Default || world->Locality != LocalityType::Home) return;
    _defaultUi->RenderNearBonfire(isNear);
    _weather->RenderFreezing(!isNear);
}

}  // namespace Borea
