#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/Collectable.h"
#include "model/expeditions/Objectives.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class ICollectablesService;

/// One cell of an expedition's results or rewards: an icon and an amount, marked when achieved. A collectable's
/// amount can be shown with the expedition bonus.
class ExpeditionCompleteView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(const Shared<Collectable>& collectable, bool completed);
    void Render(const Shared<Destroyable>& destroyable, bool completed);
    void Render(const Shared<Slayable>& slayable, bool completed);
    void Render(const Shared<Rescuable>& resqueable, bool completed);
    void Render(const Shared<Blockerable>& blockerable, bool completed);
    /// Any of the kinds above.
    void Render(const Shared<IAmountable>& amount, bool completed);

    /// Shows the collectable last rendered with the bonus fraction added; does nothing for other kinds.
    void SetBonus(float bonus);

private:
    void RenderCommon(int amount, bool completed);

    Ref<Image> _iconImage;
    Ref<Text> _amountText;
    Ref<SceneObject> _completeLayout;
    Color _defaultColor = Color::White;
    Color _bonusColor{0, 1, 0, 1};
    Service<ICollectablesService> _collectablesService;
    Service<IAssetsService> _assetsService;
    Shared<Collectable> _lastRenderCollectable;
};

}  // namespace Borea
