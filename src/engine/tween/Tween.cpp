/*
 * Passes calls on a handle to the tween state behind it, which the handle holds weakly. A call
 * first locks the state and does nothing when that fails, so callers need not check whether the
 * tween still runs. Calls meant for one kind of tween also cast the state, and do nothing on
 * another kind. Setters write into the state's options and return the handle, so that they can be
 * chained.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/SequenceState.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweenState.h"

namespace Engine {
namespace {

// Gives null for a null state as well as for one of another type, so callers need a single check.
template <class State>
std::shared_ptr<State> As(const std::shared_ptr<TweenState>& state) {
    return std::dynamic_pointer_cast<State>(state);
}

}  // namespace

// A killed state may be held elsewhere for a while, yet counts as gone. The returned pointer keeps
// the state alive through the call, even if a callback kills it.
std::shared_ptr<TweenState> Tween::Lock() const {
    auto state = _state.lock();
    return state && !state->IsKilled() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = Lock()) state->Options.Easing = ease;
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    if (const auto state = Lock()) state->Options.Easing = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = Lock()) state->Options.Delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = Lock()) {
        // A count of -3 becomes endless, 0 becomes 1 and 5 stays 5.
        state->Options.Loops = count < 0 ? EndlessLoops : std::max(count, 1);
        state->Options.Looping = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (const auto state = Lock()) state->Options.IsUnscaled = unscaled;
    return *this;
}

Tween Tween::SetRelative() const {
    if (const auto state = As<ValueTweenState>(Lock())) state->MakeRelative();
    return *this;
}

Tween Tween::From(TweenValue start) const {
    if (const auto state = As<ValueTweenState>(Lock())) state->StartFrom(start);
    return *this;
}

Tween Tween::ChangeEndValue(TweenValue end) const {
    if (const auto state = As<ValueTweenState>(Lock())) state->SetEnd(end);
    return *this;
}

Tween Tween::SetId(TweenOwner id) const {
    // An id of nobody is null, which clears the earlier one; a search for null finds nothing.
    if (const auto state = Lock()) state->Options.Id = id.Life;
    return *this;
}

Tween Tween::SetLink(TweenOwner owner) const {
    // A destroyed owner has no token left to wait for, so the tween is killed here and the lock
    // below yields null. An owner of nobody adds no link.
    if (owner.IsDestroyed) Kill();
    // Links add up over several calls, and cancelling one of them is enough to end the tween.
    if (const auto state = Lock(); state && owner.Life) state->Options.Links.push_back(owner.Life->DestroyToken());
    return *this;
}

Tween Tween::OnPlay(Callback callback) const {
    if (const auto state = Lock()) state->Options.OnPlay = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
    if (const auto state = Lock()) state->Options.OnUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (const auto state = Lock()) state->Options.OnComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const {
    if (const auto state = Lock()) state->Options.OnKill = std::move(callback);
    return *this;
}

Tween Tween::Pause() const {
    // Pausing also makes the play callback due again on resuming.
    if (const auto state = Lock()) state->Pause();
    return *this;
}

Tween Tween::Play() const {
    if (const auto state = Lock()) state->Resume();
    return *this;
}

void Tween::Kill() const {
    if (const auto state = Lock()) state->Kill();
}

void Tween::Complete(TweenCallbacks callbacks) const {
    if (const auto state = Lock()) state->Complete(callbacks);
}

bool Tween::IsActive() const {
    const auto state = Lock();
    // A tween whose target or link is destroyed counts as inactive at once, although it is killed
    // only when it is next moved.
    return state && !state->IsOrphaned();
}

bool Tween::IsPlaying() const {
    // The second lock cannot be null, since the state was found just before. A tween still waiting
    // out its delay counts as playing.
    return IsActive() && !Lock()->IsPaused();
}

float Tween::Duration() const {
    const auto state = Lock();
    return state ? state->Duration() : 0;
}

Sequence Sequence::Append(const Tween& tween) const {
    // A tween that is gone locks to null, which the state ignores.
    if (const auto state = As<SequenceState>(Lock())) state->Append(tween.Lock());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto state = As<SequenceState>(Lock())) state->Join(tween.Lock());
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (const auto state = As<SequenceState>(Lock())) state->Insert(time, tween.Lock());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The interval is a member like any other, so a `Join` after it starts with the interval and
    // not with the tween before.
    return Append(Tweens::Wait(nullptr, seconds));
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // The callback is the completion of a wait of no length. It therefore runs again when a
    // looping sequence undoes the wait and passes it once more.
    return Append(Tweens::Wait(nullptr, 0).OnComplete(std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    // Unlike an appended callback, this leaves the point where the next `Join` starts unchanged.
    return Insert(time, Tweens::Wait(nullptr, 0).OnComplete(std::move(callback)));
}

}  // namespace Engine
