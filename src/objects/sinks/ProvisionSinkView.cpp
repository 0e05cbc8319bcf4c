/*
 * Switches the progress items by the delivered share on each render, on top of the panel's usual
 * drawing.
 */
#include "objects/sinks/ProvisionSinkView.h"

#include "engine/scene/Fields.h"
#include "objects/sinks/SinkProgress.h"

namespace Borea {

void ProvisionSinkView::Describe(Fields& field) {
    PuffingSinkView::Describe(field);
    field("progressItems", _progressItems);
    field("disabledItems", _disabledItems);
}

void ProvisionSinkView::Render(const Sink& sink) {
    const float share = DeliveredShare(sink);
    const int count = static_cast<int>(_progressItems.size());
    // With four items the thresholds are 0, 0.25, 0.5 and 0.75. A share of 0.5 shows the first
    // two, and a share of 0 none.
    for (int i = 0; i < count; ++i) _progressItems[i]->SetActive(IsStepReached(share, i, count));
    PuffingSinkView::Render(sink);
}

Task<> ProvisionSinkView::DestroyAsync() {
    for (const auto& item : _disabledItems) item->SetActive(false);
    return PuffingSinkView::DestroyAsync();
}

}  // namespace Borea
