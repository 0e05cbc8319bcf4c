#include "buildings/emitters/EmitterTileBehaviour.h"

#include "base/Random.h"
#include "buildings/emitters/EmitterHurdleBehaviour.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {
namespace {

/// The quickest plant needs this share of the field's time.
constexpr float DurationMultiplier = 0.7f;
/// Seconds that a harvested plant's object stays for its effects.
constexpr double DestroyDelay = 1.5;

}  // namespace

void EmitterTileBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("plant", _template);
    field("parent", _parent);
}

void EmitterTileBehaviour::Prepare(float percent, float duration) {
    if (!TryEnter(EmitterState::Prepare)) return;
    Current().SetState(_state);
    Current().SetProgress(percent);
    const float seconds = SharedRandom::Range(DurationMultiplier * duration, duration);
    _tweener = Tweens::Value(this, percent, 1.f, seconds, [this](float progress) { Current().SetProgress(progress); });
}

void EmitterTileBehaviour::Process() {
    if (TryEnter(EmitterState::Process)) Current().SetState(_state);
}

void EmitterTileBehaviour::Receive() {
    if (TryEnter(EmitterState::Receive) && _current) _current->SetState(_state);
}

bool EmitterTileBehaviour::TryEnter(EmitterState state) {
    if (std::exchange(_state, state) == state) return false;
    _tweener.Kill();
    return true;
}

EmitterHurdleBehaviour& EmitterTileBehaviour::Current() {
    if (!_current) {
        _current = _template.Instantiate<EmitterHurdleBehaviour>(_parent);
        _current->Initialize(AsStore());
        _hurdleId = _current->HurdleId();
        _current->DestroyListener().Take(1).Subscribe(this, &EmitterTileBehaviour::OnHarvested);
    }
    return *_current;
}

// The plant is forgotten first, since the field's last harvest starts the next growth at once.
void EmitterTileBehaviour::OnHarvested() {
    std::exchange(_current, nullptr)->Owner().DestroyAfter(DestroyDelay);
    _onCompleteSubject.OnNext(this);
}

}  // namespace Borea
