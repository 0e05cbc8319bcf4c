#pragma once

#include <deque>

#include "engine/scene/templates/Template.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesCacheService;
class NewCollectableAddedView;
class UiPositionBehaviour;
struct Collectable;

/// What rides over the character's head: its gains, and the badges for a full load of ice and for a dead bonfire.
class CharacterUiBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Gains pop up one after another.
    void EnqueueCollectable(Shared<Collectable> collectable);

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    Task<> RenderCollectables();
    void RenderFrozenBadge(bool isBonfireLit);
    void RenderMaxBadge();

    Ref<CanvasGroup> _canvasGroup;
    Template _newCollectableAddedView;
    Ref<SceneObject> _newCollectableAddedParent;
    float _newCollectableAppearDelay = 0.1f;
    Ref<SceneObject> _frozenLayout;
    Ref<UiPositionBehaviour> _uiPositionBehaviour;
    Ref<SceneObject> _uiCenterTarget;
    Ref<SceneObject> _maxLayout;
    Ref<Text> _maxText;
    Service<ICollectablesCacheService> _cacheService;

    std::deque<Shared<Collectable>> _collectables;
    /// The oldest first. Some may have ended by themselves.
    std::deque<Ref<NewCollectableAddedView>> _views;
    bool _isRendering = false;
    int _aufeisMaxCount = 0;
    bool _isAtIceLimit = false;
    CancellationSource _maxBounce;
    CancellationSource _frozenBounce;
};

}  // namespace Borea
