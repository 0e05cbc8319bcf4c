/*
 * Keeps a rat moving in an endless cycle of a run, a pause and the next run. StartRun builds the
 * whole cycle as one tween sequence whose last callback calls StartRun again. Killing that
 * sequence is therefore what stops the rat, and both KillAsync and OnDestroy do so.
 */
#include "buildings/saloon/SaloonRatBehaviour.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void SaloonRatBehaviour::Describe(Fields& field) {
    field("animator", _animator);
    field("area", _area);
    field("root", _root);
    field("destroyFx", _destroyFx);
}

void SaloonRatBehaviour::Initialize(Ref<Collider> fullArea) {
    _root->SetActive(true);
    _fullArea = std::move(fullArea);
    StartRun();
}

Vector3 SaloonRatBehaviour::NextWaypoint() const {
    const Vector3 here = Owner().Position();
    const std::optional<Bounds> bounds = _area->Bounds();
    if (!bounds) return here;
    const Vector3 drawn{SharedRandom::Range(bounds->Min.X, bounds->Max.X), here.Y,
                        SharedRandom::Range(bounds->Min.Z, bounds->Max.Z)};
    // The box can reach beyond the collider, so the point is first pulled into the rat's own area.
    // The whole area is applied last and has the final say.
    const Vector3 inOwnArea = _area->ClosestPoint(drawn);
    return _fullArea ? _fullArea->ClosestPoint(inOwnArea) : inOwnArea;
}

void SaloonRatBehaviour::StartRun() {
    const int waypoints = SharedRandom::Range(WaypointsMin, WaypointsMax);
    const float pause = SharedRandom::Range(DelayMin, DelayMax);

    _sequence.Kill();
    _sequence = Tweens::NewSequence(this);
    _animator->SetBool(Run, true);
    Vector3 from = Owner().Position();
    for (int i = 0; i < waypoints; ++i) {
        const Vector3 to = NextWaypoint();
        // A leg of 3 metres takes 3 / 1.5 = 2 seconds and its turn 0.25. A leg of 0.3 metres takes
        // 0.2 seconds, and the turn is cut to that as well.
        const float duration = Distance(from, to) / SpeedMultiplier;
        _sequence.Append(Tweens::Move(Owner(), to, duration).SetEase(Ease::InOutSine))
            .Join(Tweens::LookAtLevel(Owner(), to, std::min(duration, RotateDurationMax)));
        // The legs are planned before the rat moves, so the next distance is measured from the
        // planned stop.
        from = to;
    }
    _sequence.AppendCallback([this] { _animator->SetBool(Run, false); }).AppendInterval(pause).AppendCallback([this] {
        StartRun();
    });
}

Task<> SaloonRatBehaviour::KillAsync() {
    // Without this the pending callback could start another run while the effect plays.
    _sequence.Kill();
    _root->SetActive(false);
    _destroyFx->Play();
    co_await NextFrame(DestroyToken());
    while (_destroyFx->IsPlaying()) co_await NextFrame(DestroyToken());
}

void SaloonRatBehaviour::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Borea
