#pragma once

#include <vector>

#include "model/collectables/CollectableType.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class ActivityTriggerBehaviour;
class BaseCollectableView;
class BuildingBehaviour;
class IRequiredBehaviour;

/// Offers a free amount of a collectable beside a building while the character is near, for an advert or for hard
/// currency, and plays the advert that follows a finished construction.
class BuildingAdBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Initialize(WorldStore store, std::vector<IRequiredBehaviour*> required);
    /// For a place that offers only the one kind, as the train does.
    void Initialize(WorldStore store, CollectableType collectable);

    /// The character entered (true) or left the building's own trigger: its screen hides the offers.
    void OnBuildingTriggered(bool isTriggered);
    void OnCharacterActivityChanged(bool hasCharacter);
    void OnBuildFinished();

private:
    void OnInitialized() override;
    void Render();
    Task<> ShowInterstitialAsync();

    Ref<BuildingBehaviour> _building;
    Ref<ActivityTriggerBehaviour> _activityTriggerBehaviour;
    std::vector<Ref<BaseCollectableView>> _collectableViews;
    Service<IMultiChannelAudioService> _audioService;

    std::vector<IRequiredBehaviour*> _requiredBehaviours;
    CollectableType _collectable = CollectableType::None;
    bool _hasCharacter = false;
    std::vector<Ref<BaseCollectableView>> _activeCollectableViews;
};

}  // namespace Borea
