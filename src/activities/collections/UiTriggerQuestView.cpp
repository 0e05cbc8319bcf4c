/*
 * Turns a button click into a TriggerCompleted action for the configured id, once Initialize has
 * supplied a store.
 */
#include "activities/collections/UiTriggerQuestView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "model/actions/ObjectActions.h"

namespace Borea {

void UiTriggerQuestView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("triggerId", _triggerId);
    field.Optional("triggerButton", _triggerButton);
}

void UiTriggerQuestView::OnInjectComplete() {
    // Falls back to a button on the same object; with neither, the view stays without a click
    // handler.
    if (!_triggerButton) _triggerButton = Owner().GetComponent<Button>();
    if (_triggerButton) _triggerButton->ClickListener().Subscribe(this, &UiTriggerQuestView::OnButtonClick);
}

void UiTriggerQuestView::OnButtonClick() {
    if (_worldStore) _worldStore->Dispatch(TriggerCompleted{_triggerId});
}

}  // namespace Borea
