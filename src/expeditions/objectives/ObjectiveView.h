#pragma once

#include "base/Task.h"
#include "model/collectables/Amountable.h"
#include "model/collectables/CollectableType.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class ICollectablesService;
class IRenderService;

/// One objective of the expedition as "done/asked", with its icon. While it is not met a tap shows where to pursue it;
/// below it a smaller row can show what it needs first: the keys of caged settlers, or what its blockers ask for.
class ObjectiveView final : public StoreBehaviour {
public:
    static constexpr Color DefaultColor{0.65f, 0.36f, 0.33f, 1};
    static constexpr Color CompleteColor{0, 0.58f, 0.13f, 1};

    void Describe(Fields& field) override;

    /// Draws the objective and its progress entry, which may be absent.
    void Render(Shared<IAmountable> required, Shared<IAmountable> current);

    /// The kind shown in the lower row; None while it is hidden.
    CollectableType SubType() const { return _subType; }

private:
    void OnInjectComplete() override;
    void RenderBase();
    void RenderSub();
    Task<> OnBaseClickAsync();
    Task<> OnSubClickAsync();

    Ref<Button> _baseButton;
    Ref<Image> _baseIconImage;
    Ref<Text> _baseAmountText;
    Ref<SceneObject> _baseCompleteLayout;
    Ref<SceneObject> _baseSearchLayout;
    Ref<SceneObject> _subLayout;
    Ref<Button> _subButton;
    Ref<Image> _subIconImage;
    Ref<Text> _subAmountText;
    Ref<SceneObject> _subCompleteLayout;
    Ref<SceneObject> _subSearchLayout;
    Service<IAssetsService> _assetsService;
    Service<ICollectablesService> _collectablesService;
    Service<IRenderService> _renderService;
    Shared<IAmountable> _required;
    Shared<IAmountable> _current;
    CollectableType _subType = CollectableType::None;
};

}  // namespace Borea
