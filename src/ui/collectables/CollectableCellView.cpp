/*
 * Shows one amount with its icon, and can count from one value to another. Render and Recount
 * write to the same text, so _runningRecounts and _pendingValue settle between them: a value
 * rendered during a count is kept until the last count ends. The animator plays the bounce and the
 * final text.
 */
#include "ui/collectables/CollectableCellView.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/AsyncExtensions.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void CollectableCellView::Describe(Fields& field) {
    field("collectableType", _collectableType);
    field("iconRoot", _iconRoot);
    field.Optional("icon", _icon);
    field("amountText", _amountText);
    field.Optional("finalText", _finalText);
    field("animator", _animator);
    field("controlsVisibility", _controlsVisibility);
    field("hidesAtZero", _hidesAtZero);
    field.Inject("_collectablesService", _collectablesService);
}

void CollectableCellView::Render(const Shared<Collectable>& collectable) {
    if (!collectable) return Owner().SetActive(false);
    _collectableType = collectable->Type;
    Render(collectable->Amount);
}

void CollectableCellView::Render(int value) {
    EnsureInjected();
    if (_icon && _collectablesService) _icon->SetSprite(_collectablesService->FindSprite(_collectableType));
    // Just the text waits; the icon and the visibility follow the new value at once.
    if (_runningRecounts > 0) {
        _pendingValue = value;
    } else {
        Write(value);
    }
    if (_controlsVisibility) Owner().SetActive(value > 0 || !_hidesAtZero);
}

void CollectableCellView::Recount(int begin, int end, float duration, float delay) {
    RecountAsync(begin, end, duration, delay).Forget();
}

Task<> CollectableCellView::RecountAsync(int begin, int end, float duration, float delay) {
    ++_runningRecounts;
    Write(begin);
    co_await Delay(delay);
    co_await RecountFrameBased(begin, end, [this](int value) { Write(value); }, duration);
    // Counts can overlap, and the last one to finish writes the resting value. If 60 is rendered
    // while 40 counts to 50, the text ends at 60; with nothing pending it ends at 50. The exchange
    // empties _pendingValue for the next count.
    if (--_runningRecounts == 0) Write(std::exchange(_pendingValue, {}).value_or(end));
}

void CollectableCellView::PlayAnimationBounce() {
    _animator->SetTrigger("IconBounce");
}

void CollectableCellView::PlayAnimationFinalText(int value) {
    if (_finalText) _finalText->SetText(Format("+{0}", value));
    _animator->SetTrigger("FinalTextShow");
}

void CollectableCellView::Write(int value) {
    _amountText->SetText(ToText(value));
}

}  // namespace Borea
