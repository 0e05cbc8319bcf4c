#pragma once

#include <string>

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "engine/tween/Tween.h"
#include "model/objects/Emitter.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class EmitterHurdleBehaviour;

/// One bed of a field, on which a plant grows in each cycle.
class EmitterTileBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    const std::string& Id() const { return _id; }
    /// What it grows.
    const Template& Plant() const { return _template; }
    /// Of the plant that was placed last.
    const std::string& HurdleId() const { return _hurdleId; }
    /// Its plant has been harvested.
    Observable<Ref<EmitterTileBehaviour>> CompleteListener() const { return _onCompleteSubject; }

    /// Grows from that share of its size, in at most that many seconds.
    void Prepare(float percent, float duration);
    /// Ripe.
    void Process();
    /// Empty.
    void Receive();

private:
    /// False when it is in that state already.
    bool TryEnter(EmitterState state);
    /// Places a plant if there is none.
    EmitterHurdleBehaviour& Current();
    void OnHarvested();

    std::string _id;
    Template _template;
    Ref<SceneObject> _parent;

    EmitterState _state = EmitterState::None;
    Tween _tweener;
    Ref<EmitterHurdleBehaviour> _current;
    std::string _hurdleId;
    Subject<Ref<EmitterTileBehaviour>> _onCompleteSubject;
};

}  // namespace Borea
