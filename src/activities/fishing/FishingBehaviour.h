#pragma once

#include <vector>

#include "engine/scene/templates/Template.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Borea {

class BoatNetBehaviour;
class FishBehaviour;

/// The shoals of the home water, made anew at every start, and the fish that the boat's catch puts back in its net.
class FishingBehaviour final : public StoreBehaviour {
public:
    static constexpr int ShoalingFishCount = 20;
    static constexpr int ShoalingWaypointsCount = 5;
    static constexpr float ShoalingRadius = 1.5f;
    static constexpr int FishesCountMin = 5;
    static constexpr int FishesCountMax = 5;

    struct ShoalingContext {
        Vector3 SpawnPoint;
        std::vector<Vector3> Waypoints;
    };

    void Describe(Fields& field) override;

    const std::vector<Ref<FishBehaviour>>& Fishes() const { return _fishes; }
    const Ref<Engine::Collider>& Area() const { return _area; }
    const std::vector<Template>& FishTemplates() const { return _templates; }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void CreateShoal();
    void RestoreNet();

    Ref<Engine::Collider> _area;
    std::vector<Template> _templates;
    Ref<BoatNetBehaviour> _net;
    std::vector<Ref<FishBehaviour>> _fishes;
};

}  // namespace Borea
