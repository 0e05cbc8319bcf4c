#include "commerce/collectables/FreeCollectableView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void FreeCollectableView::Describe(Fields& field) {
    BaseCollectableView::Describe(field);
    field.Optional("freeText", _freeText);
    field("rewardedButton", _rewardedButton);
}

void FreeCollectableView::OnInjectComplete() {
    _rewardedButton->RewardedListener().Subscribe(this, &FreeCollectableView::OnRewarded);
    // Its button asks for an advert and says so; a caption beside the gift, where there is one, says the same.
    if (_freeText) _freeText->SetText(Localization().GetString("watch"));
}

void FreeCollectableView::OnRender(const FreeCollectable& entry) {
    _rewardedButton->SetPlacement(AdPlacementOf(entry));
}

}  // namespace Borea
