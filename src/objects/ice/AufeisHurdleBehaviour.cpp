/*
 * Shows one ice block according to its record, and reports the shovel to the field without taking
 * the block itself. UpdateView compares the record with the state last shown and picks the
 * transition: leaving Process breaks the block, going from Prepare to Process grows it back, and
 * anything else is set at once, such as the first state after loading.
 */
#include "objects/ice/AufeisHurdleBehaviour.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "model/world/World.h"
#include "objects/Tags.h"

namespace Borea {
namespace {

/// A breaking block knocks those within this many metres askew, by up to this many degrees.
constexpr float BreakRadius = 0.5f;
constexpr float BreakAngle = 3;
constexpr float BreakDuration = 0.15f;
constexpr float SpreadDuration = 0.4f;
// The height takes longer than the width, so a block goes on rising for 0.2 seconds after it has
// spread.
constexpr float RiseDuration = 0.6f;

}  // namespace

void AufeisHurdleBehaviour::Describe(Fields& field) {
    field("id", _id);
    field("collider", _collider);
}

void AufeisHurdleBehaviour::Initialize(WorldStore store, std::string rootId, Ref<ParticleSystem> breakVfx) {
    _rootId = std::move(rootId);
    _breakVfx = std::move(breakVfx);
    StoreBehaviour::Initialize(std::move(store));
}

void AufeisHurdleBehaviour::UpdateView(Shared<AufeisHurdle> hurdle) {
    if (!hurdle) hurdle = State()->FindAufeisHurdle(_id);
    if (!hurdle || hurdle->RootId != _rootId || hurdle->State == _state) return;

    // Killing a regrowth runs its callback, which shows the block as standing and sets _state to
    // Process. The checks below rely on that, so a block struck off during its growth still
    // breaks.
    _regrow.Kill();
    if (_state == EmitterState::Process && hurdle->State != EmitterState::Process) Break();
    if (_state == EmitterState::Prepare && hurdle->State == EmitterState::Process) {
        Regrow();
    } else {
        Show(hurdle->State);
    }
}

bool AufeisHurdleBehaviour::TryIntersected(const Ref<Collider>& other) const {
    return other && _collider->BoundsIntersect(*other);
}

void AufeisHurdleBehaviour::OnTriggerEnter(Collider& other) {
    // The state stays as it is until the field answers with UpdateView, so a refused block keeps
    // standing and can be tried again.
    if (other.Tag() == ObjectTags::Shovel && _state == EmitterState::Process) _onHurdleSubject.OnNext(this);
}

void AufeisHurdleBehaviour::Break() {
    for (const Ref<Collider>& near : Physics::OverlapSphere(Owner().Position(), BreakRadius)) {
        if (const auto block = near->Owner().GetComponent<AufeisHurdleBehaviour>()) block->Knock();
    }
    _breakVfx->Stop();
    _breakVfx->Owner().SetPosition(Owner().Position());
    _breakVfx->Play();
}

void AufeisHurdleBehaviour::Knock() {
    const auto tilt = [] { return SharedRandom::Range(-BreakAngle, BreakAngle); };
    // The earlier knock is brought to its end, so that two tweens do not turn the block at once.
    _knock.Complete();
    _knock = Tweens::LocalRotate(Owner(), Vector3{tilt(), tilt(), tilt()}, BreakDuration);
}

void AufeisHurdleBehaviour::Regrow() {
    // The collider stays off and _state stays Prepare while the block grows, so the shovel cannot
    // take it before the callback calls Show.
    _regrow = Tweens::NewSequence(this)
                  .Append(Tweens::Scale(Owner(), Axis::X, 1, SpreadDuration))
                  .Join(Tweens::Scale(Owner(), Axis::Z, 1, SpreadDuration))
                  .Join(Tweens::Scale(Owner(), Axis::Y, 1, RiseDuration))
                  .OnKill([block = Ref(this)] {
                      if (block) block->Show(EmitterState::Process);
                  });
}

void AufeisHurdleBehaviour::Show(EmitterState state) {
    const bool stands = state == EmitterState::Process;
    _state = state;
    _collider->SetEnabled(stands);
    Owner().SetLocalScale(stands ? Vector3::One : Vector3::Zero);
}

}  // namespace Borea
