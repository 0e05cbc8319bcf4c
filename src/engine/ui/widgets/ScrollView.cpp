/*
 * Drag, wheel, glide and code all move the content through MoveTo, which leaves an axis that does
 * not scroll as it is. Travel gives the range of anchored positions that they measure against.
 * While _grip is set the pointer decides the position and LateUpdate only measures the velocity;
 * without it, Glide spends that velocity and brings the content back into range. LateUpdate ends
 * by publishing the normalized position if anything has changed.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// Rates of exponential decay, a second.
constexpr float Friction = 2.5f, EdgeFriction = 30, SpringRate = 14, VelocitySmoothing = 20;
/// Units a second, and units.
constexpr float RestingSpeed = 8, RestingDistance = 0.25f, WheelStep = 130;
/// The content follows the pointer beyond its end by at most this much.
constexpr float MaxStretch = 260;

Vector2 ClampTo(const Rect& rect, Vector2 point) {
    return {Clamp(point.X, rect.X, rect.Max().X), Clamp(point.Y, rect.Y, rect.Max().Y)};
}

// Begins at half the pointer's pace and nears MaxStretch without reaching it: an excess of 520
// gives 520 * 260 / 1040 = 130. The sign is kept.
float Stretched(float excess) {
    return excess * MaxStretch / (std::abs(excess) + 2 * MaxStretch);
}

}  // namespace

void ScrollView::Describe(Fields& field) {
    field("content", _content);
    field("direction", _direction);
    field("elastic", _elastic);
    field("inertia", _inertia);
}

void ScrollView::SetContent(const Ref<RectTransform>& content) {
    _content = content;
    // The grip was measured on the old content. Without it OnDrag does nothing until a new drag
    // begins.
    _grip.reset();
    StopMovement();
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*_content->Owner().Parent());
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 position = _content->AnchoredPosition();
    // Content moves against the view: at its greatest x the left end shows, which reads as 0, and
    // at its least y the top shows, which reads as 1.
    return {InverseLerp(travel.Max().X, travel.X, position.X), 1 - InverseLerp(travel.Y, travel.Max().Y, position.Y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // Travel depends on the content's size, so the layout has to be up to date first.
    _content->RebuildLayout();
    StopMovement();
    MoveTo(PointIn(Travel(), Vector2::One - position));
}

void ScrollView::Reveal(const RectTransform& item) {
    _content->RebuildLayout();
    const SceneObject& viewport = Viewport().Owner();
    const Rect window = Viewport().LocalRect();
    const auto corners = item.WorldCorners();
    const Vector2 least = window.Min() - viewport.InverseTransformPoint(corners[0]).XY();
    const Vector2 most = window.Max() - viewport.InverseTransformPoint(corners[2]).XY();
    StopMovement();
    // The shifts from least to most show the whole item, and the one closest to zero is taken.
    // With a window from 0 to 100 and an item from 120 to 150 they run from -120 to -50, so the
    // content moves by -50 and the item ends at 70 to 100.
    MoveTo(ClampTo(Travel(), _content->AnchoredPosition() + ClampTo(Rect::Between(least, most), {})));
}

void ScrollView::OnDisable() {
    _grip.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = GameTime().UnscaledDelta;
    // The speed below is divided by the seconds, so a frame without time is left out.
    if (!_content || seconds <= 0) return;
    if (!_grip) {
        Glide(seconds);
    } else if (_inertia) {
        const Vector2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // The exponential makes the smoothing independent of the frame rate. After 0.05 seconds
        // e^-1, about 37%, of the old velocity remains. Without inertia the velocity stays at the
        // zero set when the drag began, so nothing glides afterwards.
        _velocity = Lerp(speed, _velocity, std::exp(-VelocitySmoothing * seconds));
    }

    const Vector2 position = _content->AnchoredPosition();
    const Vector2 slack = _content->Size() - Viewport().Size();
    // A change of size moves the normalized position even when the content stands still, so the
    // slack is compared too.
    if (position == _lastPosition && slack == _lastSlack) return;
    _lastPosition = position;
    _lastSlack = slack;
    _value.OnNext(NormalizedPosition());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Measured from the pointer's present position, not from the press, so the content does not
    // jump as the drag begins.
    _grip = _content->AnchoredPosition() - PointOn(Viewport().Owner(), event.Position);
    StopMovement();
    _dragBegin.OnNext(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) return;
    const Vector2 wanted = PointOn(Viewport().Owner(), event.Position) + *_grip;
    const Vector2 allowed = ClampTo(Travel(), wanted);
    const Vector2 excess = _elastic ? wanted - allowed : Vector2::Zero;
    MoveTo(allowed + Vector2{Stretched(excess.X), Stretched(excess.Y)});
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // The velocity is kept: the next LateUpdate glides on with it.
    _grip.reset();
    _dragEnd.OnNext(event);
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    MoveTo(ClampTo(Travel(), _content->AnchoredPosition() - Vector2{0, notches * WheelStep}));
}

Rect ScrollView::Travel() const {
    // Content smaller than the viewport rests where its pivot says.
    const Rect window = Viewport().LocalRect();
    const Vector2 slack = _content->Size() - window.Size();
    // The overhang is how far the content can scroll, and negative slack is free room shared out
    // by the pivot. In a window 400 high, content of 1000 travels 600. Content of 300 has 100 to
    // spare and no travel; a pivot y of 1 puts it at the top.
    const Vector2 overhang{std::max(slack.X, 0.f), std::max(slack.Y, 0.f)};
    const Vector2 corner = _content->Owner().LocalPosition().XY() + _content->LocalRect().Min();
    const Vector2 highest =
        _content->AnchoredPosition() + (window.Min() - corner) + (overhang - slack) * _content->Pivot();
    return Rect::Between(highest - overhang, highest);
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 present = _content->AnchoredPosition();
    const Vector2 next{Follows(_direction, {1, 0}) ? position.X : present.X,
                       Follows(_direction, {0, 1}) ? position.Y : present.Y};
    if (next != present) _content->SetAnchoredPosition(next);
}

void ScrollView::Glide(float seconds) {
    const Vector2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vector2 allowed = ClampTo(Travel(), position);
    const Vector2 excess = position - allowed;
    Vector2 next = position;
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        const float beyond = std::abs(Along(excess, axis));
        float& speed = Along(_velocity, axis);
        speed *= std::exp(-(beyond > 0 ? EdgeFriction : Friction) * seconds);
        if (std::abs(speed) < RestingSpeed) speed = 0;
        // Rounding in the travel must not keep a resting content on the move.
        if (beyond < RestingDistance / 2) continue;
        const bool springs = _elastic && beyond > RestingDistance;
        // An elastic end keeps part of the excess each frame: after 0.05 seconds e^-0.7, about
        // half. Otherwise, or within RestingDistance, the content is set right on its end.
        Along(next, axis) = Along(allowed + excess * (springs ? std::exp(-SpringRate * seconds) : 0), axis);
    }
    MoveTo(next);
}

}  // namespace Engine
