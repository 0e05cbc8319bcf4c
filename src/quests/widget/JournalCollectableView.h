#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CompositeCollectable.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class IRenderService;
class IWorldService;

/// One thing that the quest needs. A tap shows where it is found; a checkmark says that the player has enough.
class JournalCollectableView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(const Collectable& collectable, const CompositeCollectable& inventory);

private:
    void OnInjectComplete() override;
    void OnFocusClick(bool isSubType);

    Ref<Image> _iconImage;
    Ref<Text> _amountText;
    Ref<Button> _button;
    Ref<SceneObject> _findObject;
    Ref<SceneObject> _checkmarkObject;
    /// The icon and button of the raw material that the thing is made from.
    Ref<SceneObject> _subview;
    Ref<Image> _subIconImage;
    Ref<Button> _subButton;

    Service<ICollectablesService> _collectablesService;
    Service<IRenderService> _renderService;
    Service<IWorldService> _worldService;

    CollectableType _renderedType = CollectableType::None;
};

}  // namespace Borea
