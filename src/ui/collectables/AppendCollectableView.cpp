/*
 * Flies an icon to a target, then hides it and tells the caller. RenderAsync picks the animator's
 * flight if there is an animator and the tween's otherwise; both wait, report the start, move and,
 * if asked, play a hiding step. The closing steps are shared and run only after a flight that
 * succeeded.
 */
#include "ui/collectables/AppendCollectableView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {

void AppendCollectableView::Describe(Fields& field) {
    field("icon", _icon);
    field.Optional("animator", _animator);
}

void AppendCollectableView::Initialize(const Sprite& sprite) {
    _icon->SetSprite(sprite);
    SetRender(true);
}

void AppendCollectableView::SetRender(bool isRender) {
    _icon->Owner().SetActive(isRender);
}

Task<> AppendCollectableView::RenderAsync(Ref<SceneObject> target, float delay, bool hideOnCompleted, Callback onMoved,
                                          Callback onMoveStart) {
    const Task<> flight = _animator
                              ? FlyByAnimatorAsync(target, delay, hideOnCompleted, std::move(onMoveStart))
                              : FlyByTweenAsync(target->Position(), delay, hideOnCompleted, std::move(onMoveStart));
    // Waits for the end without throwing, so that a cancelled flight can be told from a failed
    // one.
    co_await flight.Settled();
    if (flight.Status() == TaskStatus::Cancelled) {
        // Its screen is being destroyed. Whoever waits goes on once that is over.
        co_await NextFrame();
        co_return;
    }
    // Already over; awaiting it again passes on a failure, and then neither the hiding nor
    // `onMoved` happens.
    co_await flight;

    SetRender(false);
    OnViewDestroy();
    if (onMoved) onMoved();
}

Task<> AppendCollectableView::FlyByTweenAsync(Vector3 end, float delay, bool hideOnCompleted, Callback onMoveStart) {
    const Sequence flight = Tweens::NewSequence(Owner()).AppendInterval(delay);
    if (onMoveStart) flight.AppendCallback(std::move(onMoveStart));
    // Join shrinks or grows the icon during the move, while Append waits for what came before.
    flight.Append(Tweens::Move(Owner(), end, FlyDuration).SetEase(Ease::InBack))
        .Join(Tweens::Scale(Owner(), ScaleValue, FlyDuration).SetEase(Ease::InBack));
    if (hideOnCompleted) flight.Append(Tweens::Scale(Owner(), 0.f, HideDuration).SetEase(Ease::Linear));
    return AsTask(flight);
}

Task<> AppendCollectableView::FlyByAnimatorAsync(Ref<SceneObject> target, float delay, bool hideOnCompleted,
                                                 Callback onMoveStart) {
    co_await Delay(delay, DestroyToken());
    if (onMoveStart) onMoveStart();
    // The target is read only after the delay, so its latest position counts; if it is null the
    // move is skipped.
    if (target) co_await AsTask(Tweens::Move(Owner(), target->Position(), FlyDuration).SetEase(Ease::InBack));
    if (!hideOnCompleted) co_return;
    _animator->SetTrigger("Hide");
    co_await Delay(HideDuration, DestroyToken());
}

}  // namespace Borea
