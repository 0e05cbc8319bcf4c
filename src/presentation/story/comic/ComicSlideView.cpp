/*
 * Brings one picture onto the screen: it is made transparent and moved aside, then slides and
 * fades into place before its panels pop up in turn. RenderAsync does the setup without waiting
 * and leaves the timed part to EnterAsync, whose failure or cancellation it absorbs.
 */
#include "presentation/story/comic/ComicSlideView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {

void ComicSlideView::Describe(Fields& field) {
    field("direction", _direction);
    field("layouts", _layouts);
    field.Optional("image", _image);
    field.Optional("rectTransform", _rectTransform);
}

Task<> ComicSlideView::RenderAsync(CancellationToken token) {
    if (!_image) _image = Owner().GetComponent<Image>();
    if (!_rectTransform) _rectTransform = RectTransform::Of(Owner());
    // A rectangle takes its place as it is enabled.
    Owner().SetActive(true);
    _image->SetColor(Color::White);
    _image->SetAlpha(0);
    // The argument is evaluated first, so the slide is already aside when the entrance begins, and
    // its former position becomes the target.
    co_await EnterAsync(MoveOffStage(), token).Settled();
}

void ComicSlideView::Hide() {
    for (const Ref<SceneObject>& panel : _layouts) panel->SetActive(false);
    Owner().SetActive(false);
}

Vector3 ComicSlideView::MoveOffStage() {
    const Vector3 origin = Owner().LocalPosition();
    if (_direction == SlideDirection::None) return origin;
    const float side = _direction == SlideDirection::FromLeft ? -1 : 1;
    // The start is measured from the parent's zero, not from the origin: with a width of 800 and
    // an origin at x = 100, FromLeft starts at -800 and FromRight at 800.
    Owner().SetLocalPosition({side * _rectTransform->Width(), origin.Y, 0});
    return origin;
}

Task<> ComicSlideView::EnterAsync(Vector3 origin, CancellationToken token) {
    co_await Delay(SlideDuration, token);
    const Tween entrance = Tweens::NewSequence(this)
                               .Append(Tweens::LocalMove(Owner(), origin, SlideDuration))
                               .Join(Tweens::Fade(_image, 1, SlideDuration));
    co_await AsTask(entrance, token);

    for (const Ref<SceneObject>& panel : _layouts) {
        // Shrunk before it is activated, so the panel does not show at full size during the delay.
        panel->SetLocalScale(Vector3::Zero);
        panel->SetActive(true);
        co_await Delay(SlideDuration, token);
        co_await AsTask(Tweens::Scale(panel, 1, SlideDuration).SetEase(Ease::OutBack), token);
    }
}

}  // namespace Borea
