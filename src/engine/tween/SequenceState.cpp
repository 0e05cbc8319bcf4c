/*
 * Places member tweens on one timeline and moves them along it. Adding a tween marks it as nested,
 * extends the length and files it by the time it begins. Showing the sequence first finishes the
 * loops that were passed, then seeks the members to their own local times.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"

namespace Engine {
namespace {

// Seeking to 0 would show a member that starts at 0 instead of undoing it, so a rewind goes below
// 0.
constexpr double BeforeStart = -1;

}  // namespace

void SequenceState::Append(std::shared_ptr<TweenState> tween) {
    _lastAppended = _length;
    Join(std::move(tween));
}

void SequenceState::Join(std::shared_ptr<TweenState> tween) {
    Insert(_lastAppended, std::move(tween));
}

void SequenceState::Insert(float time, std::shared_ptr<TweenState> tween) {
    if (!tween) return;
    if (tween.get() == this || tween->IsNested) throw ArgumentError("the tween is in a sequence already");
    if (std::isinf(tween->Duration())) throw ArgumentError("a sequence cannot hold an endless tween");

    const auto beginOf = [](const Member& member) { return member.Start + member.Tween->Options.Delay; };
    // Whether there is a target is noted now, because killing a tween empties its options.
    const Member member{time, tween, tween->Options.Target != nullptr};
    tween->IsNested = true;
    // A tween of 2 seconds with a delay of 0.5, inserted at 1, makes the length at least 3.5.
    _length = std::max(_length, beginOf(member) + tween->Duration());
    // Members that begin together keep the order in which they were added.
    _members.insert(std::ranges::upper_bound(_members, beginOf(member), {}, beginOf), member);
}

bool SequenceState::IsOrphaned() const {
    const auto hasLiveTarget = [](const Member& member) {
        return member.HasTarget && !member.Tween->IsKilled() && !member.Tween->IsOrphaned();
    };
    // Members without a target neither keep the sequence alive nor end it.
    return TweenState::IsOrphaned() ||
           (std::ranges::any_of(_members, &Member::HasTarget) && std::ranges::none_of(_members, hasLiveTarget));
}

void SequenceState::Show(float progress, int loop, TweenCallbacks callbacks) {
    while (_loop < loop) FinishLoop(callbacks);
    _loop = loop;
    MoveTo(Clamp01(progress) * _length, callbacks);
}

// Runs before the sequence's own kill callback, so those of the members come first.
void SequenceState::OnKilled() {
    for (size_t i = 0; i < _members.size(); ++i) _members[i].Tween->Kill();
}

/// Lets every member reach the end of the loop, however long the frame was.
void SequenceState::FinishLoop(TweenCallbacks callbacks) {
    const bool isYoyo = Options.Looping == LoopType::Yoyo;
    const bool ranBackwards = isYoyo && _loop % 2 == 1;
    if (!ranBackwards) MoveTo(_length, callbacks);
    // Without yoyo, the members are undone after each loop so that they can play again. With yoyo,
    // an even loop stops at the end and an odd one runs back from there.
    if (ranBackwards || !isYoyo) MoveTo(BeforeStart, callbacks);
    ++_loop;
}

/// Going back, later members are undone first, so that the earliest on a value has the last word.
void SequenceState::MoveTo(double time, TweenCallbacks callbacks) {
    const bool goesBack = time < std::exchange(_shownTime, time);
    for (size_t i = 0; i < _members.size() && !IsKilled(); ++i) {
        // Seeking may run callbacks that add members, hence the index and the copy.
        const Member member = _members[goesBack ? _members.size() - 1 - i : i];
        member.Tween->Seek(time - member.Start, callbacks);
    }
}

}  // namespace Engine
