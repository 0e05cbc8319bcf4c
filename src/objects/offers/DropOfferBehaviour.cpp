/*
 * Throws a collectable from its start position to a free spot and offers it there for a limited
 * time. Drop picks the spot and starts the flight, StartAnimation opens the offer on landing, and
 * Vanish closes it after a claim or when the time is up. _active is set only between landing and
 * vanishing, while _isInside follows the trigger throughout.
 */
#include "objects/offers/DropOfferBehaviour.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/Placements.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "ui/widgets/RewardedVideoButtonView.h"

namespace Borea {

void DropOfferBehaviour::Describe(Fields& field) {
    ClaimOfferBehaviour::Describe(field);
    field("activeFx", _activeFx);
    field("destroyFx", _destroyFx);
}

void DropOfferBehaviour::OnInjectComplete() {
    InitializeClaim();
    _activeFx->SetActive(false);
}

void DropOfferBehaviour::Initialize(WorldStore store, Vector3 startPosition, Shared<Collectable> collectable) {
    EnsureInjected();
    // The collectable and the position are set before the base is initialized, because
    // OnInitialized places the model and starts the drop from them.
    _collectable = std::move(collectable);
    _startPosition = startPosition;
    _claimButton->SetPlacement(Share(AddDropCollectablesReward{}));
    StoreBehaviour::Initialize(std::move(store));
}

void DropOfferBehaviour::OnInitialized() {
    PlaceCollectableObject();
    Drop();
}

void DropOfferBehaviour::OnDestroy() {
    _destroyDisposable.Dispose();
    Tweens::Kill(_collectableParent);
}

void DropOfferBehaviour::Drop() {
    const BaseValuesWrapper& values = *Params().Current<ParamsWrapper>()->Values->Default;
    const float radius = values.HurdleRewardCheckRadius;
    const float distance = values.HurdleRewardMaxDistance;
    const LayerMask blocking = LayerMask::Of({"Hurdle", "Default", "Offer"});

    // If no attempt finds a free spot, the drop comes down where it started.
    Vector3 target = _startPosition;
    for (int attempt = 0; attempt < values.HurdleRewardMaxCheckAttempts; ++attempt) {
        const Vector2 p = SharedRandom::InsideUnitCircle();
        // With a distance of 3 and a random point of (0.5, -0.5), the candidate lies 2 along X and
        // -1 along Z from the start.
        const Vector3 candidate{_startPosition.X + distance * p.X + 0.5f, _startPosition.Y,
                                _startPosition.Z + distance * p.Y + 0.5f};
        // The sphere is lifted until its lowest point is 0.1 above the start height, so level
        // ground there does not count as an obstacle: a radius of 0.5 puts the centre 0.6 up.
        const Vector3 centre = candidate + Vector3{0, radius + 0.1f, 0};
        const auto hits = Physics::OverlapSphere(centre, radius, blocking, TriggerQuery::Ignore);
        if (hits.empty()) {
            target = candidate;
            break;
        }
    }

    Owner().SetPosition(_startPosition);
    Tweens::Jump(Owner(), target, 3, 1, 1).SetEase(Ease::Linear).SetLink(Owner());
    // The end of this spin, not of the jump, opens the offer, so the two should be changed
    // together.
    Tweens::LocalRotate(_collectableParent, {0, 720, 0}, 1, RotateMode::Additive)
        .SetEase(Ease::Linear)
        .SetLink(_collectableParent)
        .OnComplete([this] { StartAnimation(); });
}

void DropOfferBehaviour::StartAnimation() {
    if (_gone) return;
    _active = true;
    _activeFx->SetActive(true);
    // The character may have entered the trigger during the flight, when OnActivate only noted it,
    // so the panel is shown now.
    if (_isInside) OnActivate(true);
    StartIdleTweens();
    const float lifetime = Params().Current<ParamsWrapper>()->Values->Default->HurdleRewardDelaySeconds;
    // The lifetime counts from the landing and not from the start of the flight.
    _destroyDisposable = Timer(lifetime).Subscribe(this, [this] {
        PlayDestroyFx();
        Vanish();
    });
}

void DropOfferBehaviour::OnActivate(bool entered) {
    _isInside = entered;
    if (!_active) return;
    RenderPanel(entered);
}

void DropOfferBehaviour::OnRewardedButton() {
    if (_gone) return;
    PlayDestroyFx();
    // The grant outlives the object: its coroutine keeps the component.
    const Task<> grant = GrantAsync();
    Vanish();
    grant.Forget();
}

void DropOfferBehaviour::PlayDestroyFx() {
    if (!_destroyFx) return;
    // The effect is created without a parent, so it plays on after the drop is destroyed and
    // removes itself after 3 seconds.
    const Ref<SceneObject> fx = _destroyFx.Instantiate({}, _collectableParent->Position(), Quaternion::Identity);
    for (const auto& particles : fx->GetComponentsInChildren<ParticleSystem>()) particles->Play();
    fx->DestroyAfter(3);
}

void DropOfferBehaviour::Vanish() {
    if (_gone) return;
    // The flag is set before the rest, so a second call returns above and the listeners hear of it
    // once.
    _gone = true;
    _active = false;
    _destroyDisposable.Dispose();
    Owner().Destroy();
    _onDestroySubject.OnNext();
}

}  // namespace Borea
