/*
 * Holds what claimable offers share: the panel, the model, the idle motion and the grant. A
 * derived class calls InitializeClaim to connect the trigger and the button, which lead to its own
 * OnActivate and OnRewardedButton, and from there it uses RenderPanel and GrantAsync. _collectable
 * must be set before the model is placed, the panel is shown or the grant is made.
 */
#include "objects/offers/ClaimOfferBehaviour.h"

#include "base/Format.h"
#include "commerce/ads/AdRewards.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/actions/CharacterActions.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/collectables/ICollectablesUiService.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void ClaimOfferBehaviour::Describe(Fields& field) {
    field("buttonLayout", _buttonLayout);
    field("claimButton", _claimButton);
    field("collectableImages", _collectableImages);
    field("collectableParent", _collectableParent);
    field("collectableTexts", _collectableTexts);
    field("claimText", _claimText);
    field("sinkCollider", _sinkCollider);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_collectablesUiService", _collectablesUiService);
}

void ClaimOfferBehaviour::InitializeClaim() {
    // The button asks for an advert, so it says so rather than promise something for nothing.
    _claimText->SetText(Localization().GetString("watch"));
    _buttonLayout->SetActive(false);
    _sinkCollider->TriggerListener().Subscribe(this, [this](bool entered) { OnActivate(entered); });
    _claimButton->RewardedListener().Subscribe(this, [this] { OnRewardedButton(); });
}

void ClaimOfferBehaviour::PlaceCollectableObject() {
    // Whatever stands under the parent goes first, so placing again does not stack models. A type
    // without a template leaves the parent empty.
    for (const Ref<SceneObject>& child : _collectableParent->Children()) child->Destroy();
    if (const Template model = _collectablesService->FindOfferObject(_collectable->Type)) {
        model.Instantiate(_collectableParent);
    }
}

void ClaimOfferBehaviour::RenderPanel(bool entered) {
    if (!entered) return HideBounce(_buttonLayout);
    for (const Ref<Text>& text : _collectableTexts) text->SetText(Format("+{0}", _collectable->Amount));
    const Sprite icon = _collectablesService->FindSprite(_collectable->Type);
    for (const Ref<Image>& image : _collectableImages) image->SetSprite(icon);
    ShowBounce(_buttonLayout);
}

Task<> ClaimOfferBehaviour::GrantAsync() {
    // The collectable and the service are kept in locals, because the object may be destroyed
    // while the flight is awaited. The reward is dispatched before that wait and does not depend
    // on it.
    const Shared<Collectable> collectable = _collectable;
    const Service<ICollectablesUiService> collectablesUi = _collectablesUiService;
    Dispatch(AdRewardAdded(collectable));
    co_await collectablesUi->AppendAsync(List<Collectable>{collectable});
}

void ClaimOfferBehaviour::StartIdleTweens() {
    const Ref<SceneObject> parent = _collectableParent;
    // Rises by 0.25 in one second and sinks back in the next. Both loops are endless, so the links
    // to the parent are what ends them.
    Tweens::LocalMove(parent, Axis::Y, 0.25f, 1)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetLink(parent);
    // One full turn takes 10 seconds, and each loop goes on from the angle where the last one
    // stopped.
    Tweens::LocalRotate(parent, {0, 360, 0}, 10, RotateMode::Additive)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetLink(parent);
}

}  // namespace Borea
