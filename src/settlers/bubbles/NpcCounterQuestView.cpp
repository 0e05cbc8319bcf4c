/*
 * Draws the progress of a rescue quest and passes on the quest when its take button is clicked.
 * Render stores the quest that the button will send, so a click refers to what was drawn last.
 */
#include "settlers/bubbles/NpcCounterQuestView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "model/expeditions/ExpeditionQuestExtensions.h"

namespace Borea {

void NpcCounterQuestView::Describe(Fields& field) {
    field("counterText", _counterText);
    field("progress", _progressImage);
    field("takeButton", _takeButton);
}

void NpcCounterQuestView::OnInjectComplete() {
    _takeButton->ClickListener().Subscribe(this, [this] { _onTakeSubject.OnNext(_currentQuest); });
}

void NpcCounterQuestView::Render(const Shared<ExpeditionQuestIndex>& quest, const Shared<ExpeditionQuest>& value) {
    // Either argument may be null and then counts as zero.
    const int done = quest ? quest->Values.Count() : 0;
    const int target = value ? value->Count() : 0;
    _currentQuest = value;
    _counterText->SetText(Format("{0}/{1}", done, target));
    // With 2 done of 5 the text is 2/5 and the fill 0.4. A target of zero gives an empty bar
    // instead of a division by zero.
    _progressImage->SetFill(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 0);
    // A chest is offered only when it holds something.
    _takeButton->Owner().SetActive(done >= target && value && HasRewards(*value));
}

}  // namespace Borea
