#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

class BuildingBehaviour;
class ExpeditionsView;
class IRenderService;
struct World;

/// The sled from which expeditions set out. At Home it waits for its rescued dogs, and ropes them once all stand at it.
class DogSledBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    bool IsEnabled() const { return _isEnabled; }
    bool IsWorking() const { return _isWorking; }

    /// Whether the sled can be used in that world: past locked, and at Home only once every dog is rescued.
    static bool IsEnabledIn(const World& world, const std::string& buildingId);

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    Task<> OnValuesUpdated();
    void OnTriggerChanged(bool isInside);
    Task<> OnExpeditionClick();

    Ref<SceneObject> _ropeOrigin;
    Ref<ExpeditionsView> _expeditionsView;
    Ref<BuildingBehaviour> _building;
    Service<IRenderService> _renderService;
    bool _isWorking = false;
    bool _isEnabled = false;
};

}  // namespace Borea
