#include "commerce/collectables/FreeCollectableView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void FreeCollectableView::Describe(Fields& field) {
    BaseCollectableView::Describe(field);
    field("freeText", _freeText);
    field("rewardedButton", _rewardedButton);
}

void FreeCollectableView::OnInjectComplete() {
    _rewardedButton->RewardedListener().Subscribe(this, &FreeCollectableView::OnRewarded);
    _freeText->SetText(Localization().GetString("free"));
}

void FreeCollectableView::OnRender(const FreeCollectable& entry) {
    _rewardedButton->SetPlacement(AdPlacementOf(entry));
}

}  // namespace Borea
