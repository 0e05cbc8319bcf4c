#pragma once

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "objects/offers/ClaimOfferBehaviour.h"

namespace Borea {

/// A collectable that jumps out of a destroyed hurdle, lands on a free spot nearby and stays for a while, to be claimed
/// for an advert.
class DropOfferBehaviour final : public ClaimOfferBehaviour {
public:
    /// At most this many colliders are looked at around a landing spot.
    static constexpr int OverlapBufferSize = 10;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    void Initialize(WorldStore store, Vector3 startPosition, Shared<Collectable> collectable);
    /// Once, when the drop goes, claimed or not.
    Observable<> DestroyListener() const { return _onDestroySubject; }

private:
    void OnInitialized() override;
    void OnDestroy() override;

    void Drop();
    void StartAnimation();
    void OnActivate(bool entered) override;
    void OnRewardedButton() override;
    void PlayDestroyFx();
    /// Destroys the drop and tells the hurdles, once.
    void Vanish();

    Ref<SceneObject> _activeFx;
    Template _destroyFx;

    Subject<> _onDestroySubject;
    Vector3 _startPosition;
    bool _active = false;
    bool _isInside = false;
    bool _gone = false;
    Subscription _destroyDisposable;
};

}  // namespace Borea
