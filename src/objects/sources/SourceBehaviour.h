#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ObjectPool.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "model/objects/Source.h"
#include "objects/RenderableBehaviour.h"
#include "objects/sources/PileLayout.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class CollectableFlyBehaviour;
class ICollectablesService;

/// A pile with one item for each unit of its record's amount, which the character takes whole by walking into it.
class SourceBehaviour final : public RenderableBehaviour<StoreBehaviour, ObjectType::Source> {
public:
    void Describe(Fields& field) override;
    void Identify(const Source& source) { _id = source.Id; }

    std::string Id() const override { return _id; }
    /// What the pile shows or is still laying.
    int CurrentAmount() const { return _currentAmount; }

private:
    struct Item {
        Ref<SceneObject> Object;
        Ref<CollectableFlyBehaviour> Flight;
        CollectableType Type{};
    };

    void OnInitialized() override;
    void OnDestroy() override { _source.Cancel(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnSourceChanged(const Shared<Source>& source);
    void MoveTo(const Source& source);
    void ShowPalette(bool shown);

    Task<> PutAsync(CollectableType type, int amount, std::optional<Vector3> from, float itemDelay);
    Tween PopUp(const Item& item, Vector3 slot) const;
    Tween JumpIn(const Item& item, Vector3 from, Vector3 slot) const;

    void TakeFromSource();
    void TakeCollectables(const std::vector<Item>& items);
    Task<> TakeAsync(Item item, Ref<SceneObject> target, float delay, bool isLast);
    void PlayFlySound(CollectableType type);

    Item TakeFromPool(CollectableType type);

    Ref<SceneObject> _containerRoot;
    Ref<SceneObject> _palette;
    Ref<ParticleSystem> _puffVfx;
    PileLayout _layout;
    Vector3 _itemsRotation;
    float _itemsScale = 1;
    AnimationCurve _collectScaleCurve = AnimationCurve::Constant(1);
    float _upDuration = 0.2f;
    float _upRadius = 0.5f;
    float _upHeight = 0.4f;
    float _upDelay = 0.03f;
    float _downDuration = 0.2f;
    float _floorDelay = 0.015f;
    Service<ICollectablesService> _collectablesService;
    Service<IMultiChannelAudioService> _audioService;

    std::string _id;
    Shared<Source> _latestSource;
    /// The items that lie on the grid or are on their way there, in its order.
    std::vector<Item> _collectables;
    std::map<CollectableType, ObjectPool> _objectsPool;
    int _currentAmount = 0;
    /// Set while the character stands in the pile.
    Ref<SceneObject> _character;
    /// Ends the laying of items.
    CancellationSource _source;
    /// While it runs, flying items make no sound.
    Subscription _audioLock;
};

}  // namespace Borea
