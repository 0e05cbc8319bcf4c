/*
 * Lays the children of a content row out as pages and slides the row so that one page stands in
 * the canvas at a time. Render measures the first child, sets spacing and padding, rebuilds the
 * dots and starts the timer, so it has to run before paging does anything useful. The timer,
 * swipes, Next and Previous all change the current page and then call MoveToCurrent, which moves
 * the row and updates the dots.
 */
#include "commerce/shop/HorizontalPagingLayout.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerArea.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/utilities/TransformExtensions.h"

namespace Borea {

void HorizontalPagingLayout::Describe(Fields& field) {
    field("content", _content);
    field("layoutGroup", _layoutGroup);
    field("dotsParent", _dotsParent);
    field("dotTemplate", _dotTemplate);
    field("dragArea", _dragArea);
}

void HorizontalPagingLayout::Start() {
    if (_dragArea) {
        _dragArea->DragEndListener().Subscribe(
            this, [this](const PointerEvent& event) { OnDragEnded(event.PressPosition.X, event.Position.X); });
    }
}

void HorizontalPagingLayout::Render(TimeSpan swapDelay) {
    // Without content or children nothing is touched, so an earlier render's pages, dots and timer
    // stay as they were.
    if (!_content || _content->Owner().ChildCount() == 0) return;
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    const Ref<RectTransform> canvasRect = canvas ? canvas->Owner().GetComponent<RectTransform>() : nullptr;
    const float canvasWidth = canvasRect ? canvasRect->Width() : _content->Width();
    const Ref<RectTransform> first = _content->Owner().Child(0).GetComponent<RectTransform>();
    _pageWidth = first ? first->Width() : canvasWidth;
    _swapInterval = swapDelay;

    // Page width plus this gap equals the canvas width, so one step moves the row by exactly one
    // canvas and the neighbouring pages stay out of sight. On a canvas of 1080 with pages of 900
    // the gap is 180.
    const float spare = canvasWidth - _pageWidth;
    if (_layoutGroup) {
        _layoutGroup->SetSpacing(spare);
        // The row starts where the pages' window does, which may lie inside the canvas: the padding is counted from
        // there, so that the page stands in the middle of the canvas.
        const float inset = InsetFromCanvas(canvasRect);
        Insets padding = _layoutGroup->Padding();
        // Left and right still add up to the spare width, apart from the fractions cut off by the
        // casts. With a spare of 180 and an inset of 40, left is 50 and right is 130.
        padding.Left = static_cast<float>(static_cast<int>(spare / 2 - inset));
        padding.Right = static_cast<float>(static_cast<int>(spare / 2 + inset));
        _layoutGroup->SetPadding(padding);
    }
    _currentPage = 0;
    _maxPage = _content->Owner().ChildCount() - 1;
    // A swipe has to cover more than a fifteenth of the screen's width to turn the page: 72 on a
    // screen 1080 wide.
    _threshold = static_cast<float>(App().Instance<Screen>().Width()) / 15.0f;

    Clear(_dotsParent, true);
    _dots.clear();
    for (int page = 0; page <= _maxPage; ++page) {
        const Ref<Toggle> dot = _dotTemplate.Instantiate<Toggle>(_dotsParent);
        if (dot) dot->SetOnWithoutNotify(page == 0);
        // A dot that could not be made is kept as null, so that an index in the list is always the
        // page number.
        _dots.push_back(dot);
    }
    // The pages turn at the latest render's pace, or not at all.
    _interval.Dispose();
    // StartInterval leaves at once for a zero delay without stopping the running timer, which is
    // why the old one is disposed of beforehand.
    StartInterval();
    MoveToCurrent();
}

float HorizontalPagingLayout::InsetFromCanvas(const Ref<RectTransform>& canvasRect) const {
    const Ref<SceneObject> window = _content->Owner().Parent();
    const Ref<RectTransform> windowRect = window ? window->GetComponent<RectTransform>() : nullptr;
    if (!canvasRect || !windowRect) return 0;
    const SceneObject& canvas = canvasRect->Owner();
    // Both edges are compared in the canvas's own space. If the canvas's rectangle starts at -540
    // and the window's left corner falls at -500, the inset is 40.
    const Vector3 left = canvas.InverseTransformPoint(windowRect->WorldCorners()[0]);
    return left.X - canvasRect->LocalRect().X;
}

void HorizontalPagingLayout::StartInterval() {
    if (_swapInterval.TotalSeconds() == 0) return;
    // Replacing the timer begins a full wait again, so a page just reached by a swipe is not
    // turned away early.
    _interval.Dispose();
    _interval = Interval(_swapInterval.TotalSeconds()).Subscribe(this, [this] {
        // The timer wraps round, unlike swipes and the buttons: with a last page of 2 it goes 0,
        // 1, 2, 0.
        _currentPage = _currentPage >= _maxPage ? 0 : _currentPage + 1;
        MoveToCurrent();
    });
}

void HorizontalPagingLayout::MoveToCurrent() {
    const float spacing = _layoutGroup ? _layoutGroup->Spacing() : 0.0f;
    // The spacing is read back from the layout, so Render must set it first. With a page of 900
    // and a gap of 180, page 2 rests at -2160.
    _targetX = -(_pageWidth + spacing) * static_cast<float>(_currentPage);
    // The running slide is brought to its end first, so that two tweens do not pull the row at
    // once.
    _move.Complete();
    _move = Tweens::AnchoredMove(_content, Axis::X, _targetX, MoveTime);
    for (int index = 0; index < static_cast<int>(_dots.size()); ++index) {
        if (_dots[index]) _dots[index]->SetOnWithoutNotify(index == _currentPage);
    }
}

void HorizontalPagingLayout::OnDragEnded(float pressX, float endX) {
    const float difference = endX - pressX;
    // Dragging to the left gives a negative difference and asks for the next page. On the last
    // page nothing moves, but the timer still starts over.
    if (difference < -_threshold) {
        if (_currentPage < _maxPage) {
            ++_currentPage;
            MoveToCurrent();
        }
        StartInterval();
    } else if (difference > _threshold) {
        if (_currentPage > 0) {
            --_currentPage;
            MoveToCurrent();
        }
        StartInterval();
    } else {
        // Too short a drag keeps the page and slides the row back to where that page rests.
        _move = Tweens::AnchoredMove(_content, Axis::X, _targetX, MoveTime);
    }
}

void HorizontalPagingLayout::Next() {
    // Stops at the last page and leaves the timer's rhythm alone.
    if (_currentPage >= _maxPage) return;
    ++_currentPage;
    MoveToCurrent();
}

void HorizontalPagingLayout::Previous() {
    if (_currentPage <= 0) return;
    --_currentPage;
    MoveToCurrent();
}

void HorizontalPagingLayout::OnDisable() {
    // The pages stop turning while disabled; a later Render or a long enough swipe starts the
    // timer again.
    _interval.Dispose();
}

void HorizontalPagingLayout::OnDestroy() {
    _interval.Dispose();
}

}  // namespace Borea
