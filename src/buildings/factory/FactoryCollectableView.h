#pragma once

#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CollectableType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;

/// One cell of a factory's panel: an icon and an amount, or the full mark of an input.
class FactoryCollectableView final : public InjectContextBehaviour {
public:
    /// Seconds in which the amount takes its colour.
    static constexpr float Duration = 0.35f;
    static constexpr Color DefaultColor{1, 1, 1, 1};
    static constexpr Color MaxColor{1, 0.31f, 0.31f, 1};

    void Describe(Fields& field) override;

    CollectableType Type() const { return _type; }
    void SetType(CollectableType type) { _type = type; }

    void RenderItem(CollectableType type);
    void RenderAmount(int amount);
    /// A full input reads as the full mark, in red.
    void RenderAmount(int amount, bool isMax);

private:
    void OnDestroy() override;

    Ref<Image> _iconImage;
    Ref<Text> _amountText;
    Service<ICollectablesService> _collectablesService;
    CollectableType _type = CollectableType::None;
    Tween _bounceTweener;
    Tween _colorTweener;
};

}  // namespace Borea
