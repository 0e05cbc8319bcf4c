/*
 * Fills the cells from the sink and shows or hides the bubble through its alpha, following the
 * user's `HudEnabled` property.
 */
#include "objects/sinks/BubbleSinkView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

void BubbleSinkView::Describe(Fields& field) {
    field("canvasGroup", _canvasGroup);
    _cells.Describe(field);
}

void BubbleSinkView::OnInjectComplete() {
    User().UpdateListener().Subscribe(this, &BubbleSinkView::OnUserUpdated);
    // Sets the alpha for the current user without waiting for a first update.
    OnUserUpdated();
    SetAvailable(true);
}

void BubbleSinkView::OnUserUpdated() {
    _canvasGroup->SetAlpha(User().Latest()->Properties<Properties>()->HudEnabled ? 1 : 0);
}

}  // namespace Borea
