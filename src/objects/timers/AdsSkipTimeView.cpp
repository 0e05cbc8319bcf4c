/*
 * Passes the advert's placement to the rewarded button on each render, and turns the button's
 * reward into a skip of the context's advert seconds.
 */
#include "objects/timers/AdsSkipTimeView.h"

#include "engine/scene/Fields.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void AdsSkipTimeView::Describe(Fields& field) {
    BaseSkipTimeView::Describe(field);
    field("rewardedButton", _rewardedButton);
}

void AdsSkipTimeView::OnInjectComplete() {
    _rewardedButton->RewardedListener().Subscribe(this, &AdsSkipTimeView::SkipByAdvert);
}

void AdsSkipTimeView::OnRender(float secondsLeft) {
    RenderAdvertCaption(secondsLeft);
    _rewardedButton->SetPlacement(SkipContext().AdSkipPlacement);
}

}  // namespace Borea
