/*
 * Draws one entry of a cost as an icon and a coloured text, and tells subscribers where to find
 * the thing when it is tapped. The Render overloads go through Show for the looks and then set
 * _target. The button's handler publishes that field, so a tap reports whatever was rendered last.
 */
#include "ui/collectables/CollectableCostView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void CollectableCostView::Describe(Fields& field) {
    field("button", _button);
    field("icon", _icon);
    field("amountText", _amountText);
    field("enoughColor", _enoughColor);
    field("notEnoughColor", _notEnoughColor);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_collectablesService", _collectablesService);
}

void CollectableCostView::OnInjectComplete() {
    // Subscribed once; _target is read at the tap, not here, so later renders need no new
    // subscription.
    _button->ClickListener().Subscribe(this, [this] { _clickSubject.OnNext(_target); });
}

void CollectableCostView::Render(const Collectable& collectable, bool isEnough, const Shared<World>& state) {
    ShowCollectable(collectable.Type, ToText(collectable.Amount), isEnough, state);
}

std::string HeldAgainstCost(int held, int cost) {
    return Format("{0}/{1}", held, cost);
}

void CollectableCostView::Render(const Collectable& collectable, int inventoryValue, const Shared<World>& state) {
    // Holding exactly the cost is enough: 5 against 5 shows "5/5" in the enough colour, 4 against
    // 5 shows "4/5" in the other.
    ShowCollectable(collectable.Type, HeldAgainstCost(inventoryValue, collectable.Amount),
                    inventoryValue >= collectable.Amount, state);
}

void CollectableCostView::Render(BuildingType type, int level, bool isEnough) {
    EnsureInjected();
    Show(_assetsService->BuildingIcon(type, level), LevelText(level), isEnough);
    _target = {ToLowerAscii(NameOf(type)), ObjectType::Building};
}

void CollectableCostView::Render(ToolType type, int level, bool isEnough) {
    EnsureInjected();
    Show(_assetsService->ToolIcon(type, level), LevelText(level), isEnough);
    // A pickaxe leads to the smithy building; other tools lead to a tool object named by the
    // lower-case name of their type.
    _target = type == ToolType::Pickaxe ? FocusTarget{"smithy", ObjectType::Building}
                                        : FocusTarget{ToLowerAscii(NameOf(type)), ObjectType::Tool};
}

void CollectableCostView::ShowCollectable(CollectableType type, std::string_view text, bool isEnough,
                                          const Shared<World>& state) {
    EnsureInjected();
    Show(_collectablesService->FindSprite(type), text, isEnough);
    _target = AsRenderObject(type, state, Context());
}

void CollectableCostView::Show(const Sprite& icon, std::string_view text, bool isEnough) {
    _icon->SetSprite(icon);
    _amountText->SetText(text);
    _amountText->SetColor(isEnough ? _enoughColor : _notEnoughColor);
}

std::string CollectableCostView::LevelText(int level) const {
    // Levels below 1 are shown as 1, so level 0 reads the same as level 1.
    return ToUpper(Format(Localization().GetString("lvl"), std::max(level, 1)));
}

}  // namespace Borea
