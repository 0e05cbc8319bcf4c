#pragma once

#include <string>

#include "base/Subject.h"
#include "engine/tween/Tween.h"
#include "model/objects/Aufeis.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

/// One block of an ice field.
class AufeisHurdleBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;
    /// The effect is the field's, and is moved to whichever block breaks.
    void Initialize(WorldStore store, std::string rootId, Ref<ParticleSystem> breakVfx);

    const std::string& Id() const { return _id; }
    /// A shovel has entered it while it stands.
    Observable<Ref<AufeisHurdleBehaviour>> HurdleListener() const { return _onHurdleSubject; }

    /// Shows the record, or without one the block's own in the world.
    void UpdateView(Shared<AufeisHurdle> hurdle = nullptr);
    bool TryIntersected(const Ref<Collider>& other) const;

private:
    void OnTriggerEnter(Collider& other) override;

    void Break();
    void Knock();
    void Regrow();
    void Show(EmitterState state);

    std::string _id;
    std::string _rootId;
    Ref<Collider> _collider;
    Ref<ParticleSystem> _breakVfx;

    /// The state last shown.
    EmitterState _state = EmitterState::None;
    Tween _regrow;
    Tween _knock;
    Subject<Ref<AufeisHurdleBehaviour>> _onHurdleSubject;
};

}  // namespace Borea
