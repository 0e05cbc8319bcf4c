/*
 * Sells the rest of a timer at a price worked out anew on each render. The click handler reads the
 * stored price and seconds when it runs, so it uses those of the latest render.
 */
#include "objects/timers/CurrencySkipTimeView.h"

#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "ui/overlays/HardPrices.h"

namespace Borea {

void CurrencySkipTimeView::Describe(Fields& field) {
    BaseSkipTimeView::Describe(field);
    field("button", _button);
    field("priceText", _priceText);
}

void CurrencySkipTimeView::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, [this] { FinishForHard(_lastRequiredHard, _lastSecondsLeft); });
}

void CurrencySkipTimeView::OnRender(float secondsLeft) {
    // Price and seconds are stored as a pair, so a click charges the amount on the button for the
    // time it was computed from.
    _lastRequiredHard = HardPriceOfSkip(secondsLeft, *Params().Current<ParamsWrapper>());
    _lastSecondsLeft = secondsLeft;
    SetCaption(ToUpper(Localization().GetString("skip-now")));
    _priceText->SetText(std::to_string(_lastRequiredHard));
}

}  // namespace Borea
