/*
 * Fills one panel cell with a collectable's icon and an amount. RenderItem comes first for a new
 * cell, since it records the type by which FactoryView later finds the cell; the amount can then
 * be redrawn on its own.
 */
#include "buildings/factory/FactoryCollectableView.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void FactoryCollectableView::Describe(Fields& field) {
    field("icon", _iconImage);
    field("amountText", _amountText);
    field.Inject("_collectablesService", _collectablesService);
}

void FactoryCollectableView::RenderItem(CollectableType type) {
    EnsureInjected();
    _type = type;
    _iconImage->SetSprite(_collectablesService->FindSprite(type));
}

void FactoryCollectableView::RenderAmount(int amount) {
    _amountText->SetText(std::to_string(amount));
}

void FactoryCollectableView::RenderAmount(int amount, bool isMax) {
    _amountText->SetText(isMax ? Localization().GetString("factory.max") : std::to_string(amount));
    // Two running tweens would both write the text's colour, so the old one ends first. The new
    // one starts from the colour shown at that moment, even halfway between white and red.
    _colorTweener.Kill();
    const Ref<Text> text = _amountText;
    _colorTweener = Tweens::To(
                        this, [text] { return text->Color(); }, [text](Color color) { text->SetColor(color); },
                        isMax ? MaxColor : DefaultColor, Duration)
                        .SetEase(Ease::Linear);
}

void FactoryCollectableView::OnDestroy() {
    _bounceTweener.Kill();
    _colorTweener.Kill();
}

}  // namespace Borea
