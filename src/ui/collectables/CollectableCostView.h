#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/buildings/BuildingType.h"
#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"
#include "presentation/render/RenderExtensions.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class ICollectablesService;

/// "have/need" as a cost cell shows it, every digit: the cells are wide enough for five on each side.
std::string HeldAgainstCost(int held, int cost);

/// One entry of a cost, an amount or a level, coloured by whether it is met.
class CollectableCostView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Where the thing can be found, at each tap. A new subscriber hears every earlier tap too.
    Observable<FocusTarget> ClickListener() const { return _clickSubject; }

    void Render(const Collectable& collectable, bool isEnough, const Shared<World>& state);
    /// Shows "have/need" (`HeldAgainstCost`).
    void Render(const Collectable& collectable, int inventoryValue, const Shared<World>& state);
    void Render(BuildingType type, int level, bool isEnough);
    void Render(ToolType type, int level, bool isEnough);

private:
    void ShowCollectable(CollectableType type, std::string_view text, bool isEnough, const Shared<World>& state);
    void Show(const Sprite& icon, std::string_view text, bool isEnough);
    std::string LevelText(int level) const;

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<Text> _amountText;
    Color _enoughColor{0, 1, 0, 1};
    Color _notEnoughColor{1, 0, 0, 1};
    Service<IAssetsService> _assetsService;
    Service<ICollectablesService> _collectablesService;
    FocusTarget _target;
    ReplaySubject<FocusTarget> _clickSubject;
};

}  // namespace Borea
