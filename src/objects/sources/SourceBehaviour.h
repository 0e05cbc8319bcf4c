#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ObjectPool.h"
#include "engine/tween/AnimationCurve.h"
#include "model/objects/Source.h"
#include "objects/RenderableBehaviour.h"
#include "objects/sources/PileLayout.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

class ICollectablesService;
class IMultiChannelAudioService;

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
    Task<> PopUpAsync(Item item);
    Task<> JumpInAsync(Item item, Vector3 from, CancellationToken token);
    void PlaceCollectable(const Item& item);
    Vector3 ItemPosition(int index) const;

    void TakeFromSource();
    void TakeCollectables();
    Task<> TakeAsync(Item item, Ref<SceneObject> target, float delay, bool isLast);
    void PlayFlySound(CollectableType type);

    Item TakeFromPool(CollectableType type);
    void ReleaseToPool(const Item& item);

    Ref<SceneObject> _containerRoot;
    Ref<SceneObject> _palette;
    Ref<ParticleSystem> _puffVfx;
    PileLayout _layout;
    Vector3 _itemsRotation;
    float _itemsScale = 1;
    AnimationCurve _collectScaleCurve;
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
    /// The items that lie on the grid, in its order.
    std::vector<Item> _collectables;
    std::map<CollectableType, ObjectPool> _objectsPool;
    /// The items that have started towards the grid.
    int _itemsCount = 0;
    int _currentAmount = 0;
    /// Set while the character stands in the pile.
    Ref<SceneObject> _character;
    /// Ends the laying of items.
    CancellationSource _source;
    bool _audioLocked = false;
};

}  // namespace Borea
