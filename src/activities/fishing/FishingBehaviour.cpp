/*
 * Fills the water with shoals when the component starts and puts some of the fish into the boat's
 * net. Each of the 20 shoals gets a random centre within the area's bounds, one random template
 * and one loop of waypoints shared by its fish. Made objects that carry a FishBehaviour go into
 * one list, and the net is refilled from that list, so the shoals have to exist first.
 */
#include "activities/fishing/FishingBehaviour.h"

#include "activities/fishing/BoatBehaviour.h"
#include "activities/fishing/FishBehaviour.h"
#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/Template.h"
#include "model/world/World.h"

namespace Borea {

void FishingBehaviour::Describe(Fields& field) {
    field.Required("area", _area);
    field("templates", _templates);
}

void FishingBehaviour::OnInjectComplete() {
    const auto nets = Scenes::FindComponents<BoatNetBehaviour>();
    if (!nets.empty()) _net = nets.front();
}

void FishingBehaviour::OnInitialized() {
    // Searches once more when the earlier search found no net; if there is still none, the shoals
    // are made all the same and RestoreNet returns early.
    if (!_net) OnInjectComplete();
    if (_templates.empty()) return;
    for (int shoal = 0; shoal < ShoalingFishCount; ++shoal) CreateShoal();
    RestoreNet();
}

void FishingBehaviour::CreateShoal() {
    const auto bounds = _area->Bounds();
    if (!bounds) return;
    ShoalingContext context;
    context.SpawnPoint = {SharedRandom::Range(bounds->Min.X, bounds->Max.X), 0,
                          SharedRandom::Range(bounds->Min.Z, bounds->Max.Z)};
    // Waypoints are offsets of up to 1.5 from zero on X and Z, not world positions, so one list
    // serves fish with different starting points.
    for (int i = 0; i < ShoalingWaypointsCount; ++i) {
        context.Waypoints.push_back({SharedRandom::Range(-ShoalingRadius, ShoalingRadius), 0,
                                     SharedRandom::Range(-ShoalingRadius, ShoalingRadius)});
    }
    // Whole numbers are drawn up to but excluding the upper end.
    const Template& look =
        _templates[static_cast<std::size_t>(SharedRandom::Range(0, static_cast<int>(_templates.size())))];
    // The added 1 lets the maximum itself be drawn: with both bounds at 5 the draw is from 5 up to
    // 6, which gives 5 fish.
    const int count = SharedRandom::Range(FishesCountMin, FishesCountMax + 1);
    for (int i = 0; i < count; ++i) {
        const Vector2 scatter = SharedRandom::InsideUnitCircle();
        const Vector3 at{context.SpawnPoint.X + ShoalingRadius * scatter.X, bounds->Center().Y,
                         context.SpawnPoint.Z + ShoalingRadius * scatter.Y};
        const Ref<SceneObject> made = look.Instantiate({}, at, Quaternion::Identity);
        const Ref<FishBehaviour> fish = made->GetComponent<FishBehaviour>();
        if (!fish) continue;
        fish->Initialize(at, context.Waypoints);
        _fishes.push_back(fish);
    }
}

// A random few of the fish stand for what was aboard when the game was last left.
void FishingBehaviour::RestoreNet() {
    const int units = BoatUnits(*State());
    if (units <= 0 || !_net) return;
    Random random;
    for (const Ref<FishBehaviour>& fish : Shuffle(_fishes, random, units)) _net->CatchFish(fish, false);
}

}  // namespace Borea
