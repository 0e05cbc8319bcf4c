/*
 * Drives the gains and the two badges over the character. Gains pass through a queue that a single
 * coroutine drains, while each badge bounces in or out as its condition is evaluated. Injection
 * reads the ice limit and subscribes to the cache; initialization follows with the world and the
 * user, and sets the first state of the full-load badge.
 */
#include "character/views/CharacterUiBehaviour.h"

#include "character/CharacterRules.h"
#include "character/views/NewCollectableAddedView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "ui/widgets/UiPositionBehaviour.h"

namespace Borea {
namespace {

void Bounce(const Ref<SceneObject>& badge, bool isShown, const CancellationToken& token) {
    (isShown ? ShowBounceAsync(badge, token) : HideBounceAsync(badge, token)).Forget();
}

}  // namespace

void CharacterUiBehaviour::Describe(Fields& field) {
    field("canvasGroup", _canvasGroup);
    field("newCollectableAddedView", _newCollectableAddedView);
    field("newCollectableAddedParent", _newCollectableAddedParent);
    field("newCollectableAppearDelay", _newCollectableAppearDelay);
    field("frozenLayout", _frozenLayout);
    field("uiPosition", _uiPositionBehaviour);
    field("uiCenterTarget", _uiCenterTarget);
    field("maxLayout", _maxLayout);
    field("maxText", _maxText);
    field.Inject("_cacheService", _cacheService);
}

void CharacterUiBehaviour::OnInjectComplete() {
    // Needed before the first RenderMaxBadge: with the limit still at 0, an empty load would count
    // as full.
    _aufeisMaxCount = CharacterRules::IceLimit(*CharacterRules::ParamsOf(*this));
    _maxText->SetText(Localization().GetString("inventory.max"));
    _cacheService->AddedCollectables().Subscribe(this, &CharacterUiBehaviour::RenderMaxBadge);
    _cacheService->RemovedCollectables().Subscribe(this, &CharacterUiBehaviour::RenderMaxBadge);
}

void CharacterUiBehaviour::OnInitialized() {
    Observe(&CharacterRules::IsBonfireLit).Subscribe(this, &CharacterUiBehaviour::RenderFrozenBadge);
    User().UpdateListener().Subscribe(this, [this](const Shared<IReadOnlyUser>& user) {
        _canvasGroup->SetAlpha(user->Properties<Properties>()->HudEnabled ? 1 : 0);
    });
    RenderMaxBadge();
    _uiPositionBehaviour->SetTarget(_uiCenterTarget);
}

void CharacterUiBehaviour::EnqueueCollectable(Shared<Collectable> collectable) {
    _collectables.push_back(std::move(collectable));
    // If a drain is already running, this one returns at once and the running one picks up the new
    // entry.
    RenderCollectables().Forget();
}

Task<> CharacterUiBehaviour::RenderCollectables() {
    if (std::exchange(_isRendering, true)) co_return;
    // Stands after the guard, so a call that was turned away does not clear the flag of the
    // running one. It also resets the flag when a wait ends in an exception.
    const Finally rest([this] { _isRendering = false; });
    while (!_collectables.empty()) {
        // Keeps at most two views: before a third is added, the oldest is cut short and dropped.
        // Views that have ended by themselves still count until then, hence the check for an empty
        // reference.
        if (_views.size() > 1) {
            if (_views.front()) _views.front()->HideForce();
            _views.pop_front();
            co_await NextFrame();
        }
        _views.push_back(_newCollectableAddedView.Instantiate<NewCollectableAddedView>(*_newCollectableAddedParent));
        _views.back()->Render(*_collectables.front());
        // Removed only after Render, which takes the entry by reference.
        _collectables.pop_front();
        co_await Delay(_newCollectableAppearDelay);
    }
}

void CharacterUiBehaviour::RenderFrozenBadge(bool isBonfireLit) {
    // A dead fire brings up the badge only at home. Each badge has its own cancellation source, so
    // restarting one bounce does not disturb the other.
    Bounce(_frozenLayout, !isBonfireLit && CharacterRules::IsAtHome(*State()), _frozenBounce.Restart());
}

void CharacterUiBehaviour::RenderMaxBadge() {
    const bool isAtLimit = CharacterRules::CarriedIce(State(), *_cacheService) >= _aufeisMaxCount;
    // Bounces only when the limit is crossed: with a limit of 10, loads of 9, 10 and 11 bounce
    // once, at 10.
    if (std::exchange(_isAtIceLimit, isAtLimit) != isAtLimit) Bounce(_maxLayout, isAtLimit, _maxBounce.Restart());
}

}  // namespace Borea
