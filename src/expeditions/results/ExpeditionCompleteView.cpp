/*
 * Fills one result cell with an icon looked up by the entry's type, an amount and a completion
 * mark. Each typed Render picks its own sprite and then leaves the rest to RenderCommon, while the
 * IAmountable overload only chooses between them by the entry's kind. A collectable is also kept
 * after rendering, because SetBonus works from it later, so Render has to come first.
 */
#include "expeditions/results/ExpeditionCompleteView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "expeditions/results/ResultRules.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void ExpeditionCompleteView::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("amountText", _amountText);
    field("completeLayout", _completeLayout);
    field("defaultColor", _defaultColor);
    field("bonusColor", _bonusColor);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_assetsService", _assetsService);
}

// Puts the default colour back as well, so a cell that showed a raised amount returns to its plain
// look when it is rendered again.
void ExpeditionCompleteView::RenderCommon(int amount, bool completed) {
    _amountText->SetText(ToText(amount));
    _amountText->SetColor(_defaultColor);
    _completeLayout->SetActive(completed);
}

void ExpeditionCompleteView::Render(const Shared<Collectable>& collectable, bool completed) {
    _lastRenderCollectable = collectable;
    _iconImage->SetSprite(_collectablesService->FindSprite(collectable->Type));
    RenderCommon(collectable->Amount, completed);
}

void ExpeditionCompleteView::Render(const Shared<Destroyable>& destroyable, bool completed) {
    _iconImage->SetSprite(_assetsService->HurdleIcon(destroyable->Type));
    RenderCommon(destroyable->Amount, completed);
}

void ExpeditionCompleteView::Render(const Shared<Slayable>& slayable, bool completed) {
    _iconImage->SetSprite(_assetsService->EnemyIcon(slayable->Type));
    RenderCommon(slayable->Amount, completed);
}

void ExpeditionCompleteView::Render(const Shared<Rescuable>& resqueable, bool completed) {
    _iconImage->SetSprite(_assetsService->NpcIcon({}, resqueable->Type));
    RenderCommon(resqueable->Amount, completed);
}

void ExpeditionCompleteView::Render(const Shared<Blockerable>& blockerable, bool completed) {
    _iconImage->SetSprite(_assetsService->BlockerIcon(blockerable->Type));
    RenderCommon(blockerable->Amount, completed);
}

// Dispatches on the kind the entry reports, then casts to that kind, so the two must agree. The
// entry must not be null.
void ExpeditionCompleteView::Render(const Shared<IAmountable>& amount, bool completed) {
    switch (amount->AmountableType()) {
        case AmountableType::Collectable: return Render(amount.As<Collectable>(), completed);
        case AmountableType::Destroyable: return Render(amount.As<Destroyable>(), completed);
        case AmountableType::Slayable: return Render(amount.As<Slayable>(), completed);
        case AmountableType::Resqueable: return Render(amount.As<Rescuable>(), completed);
        case AmountableType::Blockerable: return Render(amount.As<Blockerable>(), completed);
        // A kind without a case still gets its amount and mark, but the icon stays as it was.
        default: return RenderCommon(amount->Amount, completed);
    }
}

// Starts from the kept collectable's own amount rather than the shown text, so repeated calls do
// not compound: 10 with a bonus of 0.5 shows 15, and a following call with 0 shows 10 again in the
// default colour.
void ExpeditionCompleteView::SetBonus(float bonus) {
    if (!_lastRenderCollectable) return;
    _amountText->SetText(ToText(WithBonus(_lastRenderCollectable->Amount, bonus)));
    _amountText->SetColor(bonus > 0 ? _bonusColor : _defaultColor);
}

}  // namespace Borea
