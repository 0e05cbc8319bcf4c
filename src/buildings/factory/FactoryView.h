#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CollectableType.h"

namespace Engine {
class CanvasGroup;
class Slider;
}  // namespace Engine

namespace Borea {

class FactoryCollectableView;
class ICollectablesCacheService;
struct World;

/// A factory's panel: what one product uses, what it makes, how much of each input is in, and the running product's
/// bar. The factory drives it; it watches nothing itself.
class FactoryView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// The input and product cells of the factory with that building id.
    void RenderItems(const std::string& id, const World& state);
    /// How much of each input has been delivered, counting what is still in flight.
    void RenderCapacity(const std::string& id, const World& state);
    /// From `origin` to `target` over `duration` seconds; at once without a duration.
    void RenderProgress(float origin, float target, float duration);

    /// The capacity cell of a kind, made on first use.
    FactoryCollectableView& GetAmountView(CollectableType type);

    float Progress() const;

private:
    using Cells = std::vector<Ref<FactoryCollectableView>>;

    void OnInjectComplete() override;
    FactoryCollectableView& GetCellView(CollectableType type, Cells& list, const Ref<SceneObject>& parent,
                                        const Template& cell);

    Ref<Slider> _progressSlider;
    Ref<CanvasGroup> _canvasGroup;
    Template _cellTemplate;
    Ref<SceneObject> _fromParent;
    Ref<SceneObject> _toParent;
    Template _amountTemplate;
    Ref<SceneObject> _amountParent;
    Service<ICollectablesCacheService> _cacheService;

    Tween _progressTweener;
    Cells _fromViews;
    Cells _toViews;
    Cells _amountViews;
};

}  // namespace Borea
