#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ActivityView;
class IVirtualTimeService;
class TrainAnimationBehaviour;
struct Collectable;
struct Source;
struct Train;
struct TrainRideItem;

/// The ride's countdown and the station's arrival piles: when the time is up the train rolls in and unloads.
class TrainReceiveCollectablesBehaviour final : public StoreBehaviour {
public:
    static constexpr const char* SourcePrefixId = "train-arrived-source-";

    void Describe(Fields& field) override;
    void Initialize(Ref<TrainAnimationBehaviour> animationBehaviour, WorldStore store);

    /// How many arrival piles the station has.
    int PilePlaces() const { return static_cast<int>(_sourceParents.size()); }

    /// The adverts' objects, one for each kind that the first tier brings back.
    const std::vector<Ref<SceneObject>>& AdBehaviours() const { return _adBehaviours; }

    /// From the ride's arrival until its goods are unloaded, when skips and claims are ignored.
    bool IsArriving() const { return _isArriving; }

private:
    void OnInitialized() override;

    void InitAdBehaviours();
    void OnTrainChanged(const Shared<Train>& train);
    void RenderRide(const Train& train);
    void CreateSources();
    void OnTrainRideSkip(int skipSeconds);
    void OnTrainRideComplete();
    void OnArrived(const Shared<TrainRideItem>& ride);
    /// The arrival piles, as the world has them now.
    List<Source> Piles() const;
    /// Whether a pile took the goods.
    bool SpawnCollectable(const Collectable& goods);

    std::vector<Ref<SceneObject>> _sourceParents;
    Ref<ActivityView> _activityView;
    Sprite _trainActivityIcon;
    /// The adverts' objects, each of which offers one kind that the train brings.
    std::vector<Ref<SceneObject>> _adBehaviours;
    /// Where unloaded goods jump from; they pop up in place without it.
    Ref<SceneObject> _unloadFrom;
    Service<IVirtualTimeService> _timeService;

    Ref<TrainAnimationBehaviour> _animationBehaviour;
    std::vector<std::string> _sourceIds;
    bool _isArriving = false;
};

}  // namespace Borea
