#pragma once

#include <functional>
#include <memory>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
class TweenState;

/// `Yoyo` runs every other loop backwards; `Incremental` goes on from where the last loop ended.
BOREA_ENUM(LoopType, Restart, Yoyo, Incremental);

inline constexpr int EndlessLoops = -1;

/// Whether completing a tween early runs its completion callbacks and those inside it. Its kill callback runs anyway.
enum class TweenCallbacks { Run, Skip };

/// A float, vector or colour, as tweens carry it.
struct TweenValue {
    Vector3 Xyz;
    float W = 0;

    TweenValue() = default;
    /// One number stands for all of a vector's.
    TweenValue(float value) : Xyz{value, value, value} {}
    TweenValue(Vector2 value) : Xyz{value.X, value.Y, 0} {}
    TweenValue(Vector3 value, float w = 0) : Xyz(value), W(w) {}
    TweenValue(Color value) : Xyz{value.R, value.G, value.B}, W(value.A) {}

    explicit operator float() const { return Xyz.X; }
    explicit operator Vector2() const { return Xyz.XY(); }
    explicit operator Vector3() const { return Xyz; }
    explicit operator Color() const { return {Xyz.X, Xyz.Y, Xyz.Z, W}; }

    /// Unclamped, and exact at both ends.
    static TweenValue Between(const TweenValue& from, const TweenValue& to, float progress) {
        return {from.Xyz * (1 - progress) + to.Xyz * progress, from.W * (1 - progress) + to.W * progress};
    }
};

/// An object, component or service that a tween belongs to, given as `this`, a reference or a handle; or nobody.
struct TweenOwner {
    /// Null for nobody and for a destroyed one.
    Lifetime* Life = nullptr;
    bool IsDestroyed = false;

    TweenOwner(Lifetime* owner) : Life(owner) {}
    TweenOwner(Lifetime& owner) : Life(&owner) {}
    template <class T>
    TweenOwner(const Ref<T>& owner) : Life(owner.Get()), IsDestroyed(owner.IsSet() && !owner) {}
};

/// A handle to a tween, made by the functions in `Tweens.h`. The tween runs whether or not a handle is kept, and is
/// killed when it completes. On an empty handle, or once the tween is gone, every call does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless set; linear for sequences, jumps, punches and shakes.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    /// Seconds before the first loop. The start value is read after them.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    /// Starts from this value, which is set at once, in place of the one read at the start.
    Tween From(TweenValue start) const;
    /// Aims at another end value from now on, keeping the start value and the time.
    Tween ChangeEndValue(TweenValue end) const;

    /// Makes the tween known to `Tweens::Kill` and `Tweens::Complete` under this id, as well as under its target.
    Tween SetId(TweenOwner id) const;
    /// Kills the tween when that object or component is destroyed, as it is when its target is.
    Tween SetLink(TweenOwner owner) const;

    /// One slot each: a later call replaces the callback. Callbacks may kill and start any tween.
    /// Runs when the delay is over, before the start value is read, and again on resuming.
    Tween OnPlay(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs when the tween ends in any way, after `OnComplete`.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Ends it where it is.
    void Kill() const;
    /// Jumps to its end. An endless tween runs on.
    void Complete(TweenCallbacks callbacks = TweenCallbacks::Run) const;

    /// True until it is killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds, with its loops but without its delay. Infinite for an endless tween, 0 for one that is gone.
    float Duration() const;

protected:
    friend class Sequence;

    /// Null once the tween is gone.
    std::shared_ptr<TweenState> Lock() const;

private:
    std::weak_ptr<TweenState> _state;
};

/// A tween made of others, which it takes over: they run on its clock and are killed with it. Set their delays and
/// loops before adding them. One whose target is destroyed drops out, and the sequence is killed with the last of them.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

}  // namespace Engine
