#pragma once

#include <optional>

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;

/// The counter of one kind of collectable.
class CollectableCellView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    Borea::CollectableType CollectableType() const { return _collectableType; }
    void SetCollectableType(Borea::CollectableType type) { _collectableType = type; }
    /// Where gains fly to.
    Ref<SceneObject> IconRoot() const { return _iconRoot; }

    /// An absent one switches the cell off.
    void Render(const Shared<Collectable>& collectable);
    /// During a recount the value waits, and is shown in place of the recount's end.
    void Render(int value);

    /// Shows `begin` at once, and after the delay counts to `end`.
    void Recount(int begin, int end, float duration, float delay);
    void PlayAnimationBounce();
    /// Floats "+value" beside the counter.
    void PlayAnimationFinalText(int value);

private:
    Task<> RecountAsync(int begin, int end, float duration, float delay);
    void Write(int value);

    Borea::CollectableType _collectableType = Borea::CollectableType::None;
    Ref<SceneObject> _iconRoot;
    Ref<Image> _icon;
    Ref<Text> _amountText;
    Ref<Text> _finalText;
    Ref<Animator> _animator;
    bool _controlsVisibility = true;
    bool _hidesAtZero = true;
    Service<ICollectablesService> _collectablesService;
    int _runningRecounts = 0;
    std::optional<int> _pendingValue;
};

}  // namespace Borea
