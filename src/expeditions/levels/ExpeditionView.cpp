/*
 * Opens the expedition screen of its configured locality when the button is clicked. Whether there
 * is an expedition to offer is decided at the click, not when the view is set up, so the button
 * may show until then and bounce away instead.
 */
#include "expeditions/levels/ExpeditionView.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

void ExpeditionView::Describe(Fields& field) {
    field.Required("locality", _locality);
    field("button", _button);
    field("buttonText", _buttonText);
}

void ExpeditionView::OnInjectComplete() {
    _buttonText->SetText(Localization().GetString("enter"));
    _button->ClickListener().Subscribe(this, &ExpeditionView::OnClickAsync);
}

// Refuses while the active quest is a Trigger quest with the target "mine", whatever the locality;
// a quest of another action type with that target does not block. Otherwise the locality needs an
// entry among the expedition values.
bool ExpeditionView::OffersExpedition() const {
    const auto params = Params().Current<ParamsWrapper>();
    const auto quest =
        FirstOrDefault(params->Progress->Quests, Where(&QuestValue::Id, State()->Journal->ActiveQuestId));
    const bool isSeekingMine = quest && quest->ActionType == ActionType::Trigger && quest->TargetValue == "mine";
    return !isSeekingMine && Any(params->Expeditions->Values, Where(&ExpeditionValue::Locality, _locality));
}

Task<> ExpeditionView::OnClickAsync() {
    if (!OffersExpedition()) co_return co_await HideBounceAsync(_button->Owner());
    co_await Ui().OpenOverlayAsync<ExpeditionOverlay>({_locality, AsStore()});
}

}  // namespace Borea
