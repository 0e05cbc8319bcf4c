#pragma once

#include <vector>

#include "presentation/render/IRenderObject.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class ICollectablesCacheService;
class TrainAnimationBehaviour;
struct Sink;
struct Train;

/// The cargo on the train: a model of what the ride asks for, heaped higher as the loading sink fills.
class TrainVisualBehaviour final : public StoreBehaviour, public IRenderObject {
public:
    /// Its id as a render object.
    static constexpr const char* ObjectId = "train";

    /// One cargo model, for one kind of goods.
    struct Data {
        Borea::CollectableType CollectableType = CollectableType::None;
        Ref<SceneObject> VisualRoot;

        void Describe(Fields& field);
    };

    void Describe(Fields& field) override;
    void Initialize(Ref<TrainAnimationBehaviour> animationBehaviour, WorldStore store);

    std::string Id() const override { return ObjectId; }
    Borea::ObjectType ObjectType() const override { return Borea::ObjectType::Custom; }
    Ref<SceneObject> Parent() const override { return _questFocusRoot; }
    std::shared_ptr<IProgressObject> ProgressObject() const override;

private:
    void OnInitialized() override;

    void OnMonitoredSinks(const Shared<World>& world);
    void OnTrainChanged(const Shared<Train>& train);
    void RefreshVisual(const List<Collectable>& collectables);
    void RefreshScale();
    void RefreshScale(const Shared<Sink>& sink);

    std::vector<Data> _visualsData;
    std::vector<std::string> _monitoringSinksIds;
    Ref<SceneObject> _resourcesScaleRoot;
    Ref<SceneObject> _questFocusRoot;
    Service<ICollectablesCacheService> _cacheService;

    Ref<TrainAnimationBehaviour> _animationBehaviour;
};

}  // namespace Borea
