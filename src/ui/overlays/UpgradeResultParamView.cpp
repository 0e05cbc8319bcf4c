#include "ui/overlays/UpgradeResultParamView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "framework/utilities/SceneObjectExtensions.h"

namespace Borea {

void UpgradeResultParamView::Describe(Fields& field) {
    field("row", _row);
    field("titleText", _titleText);
    field("currentValueText", _currentValueText);
    field("resultValueText", _resultValueText);
    field("resultGroup", _resultGroup);
    field("currentValueFinalPos", _currentValueFinalPos);
    field("currentValueMoveDuration", _currentValueMoveDuration);
    field("currentValueMoveEase", _currentValueMoveEase);
    field("resultValueFinalPos", _resultValueFinalPos);
    field("resultValueMoveDuration", _resultValueMoveDuration);
    field("resultValueMoveEase", _resultValueMoveEase);
    field("resultValueMoveDelay", _resultValueMoveDelay);
    field("resultValueAlphaDuration", _resultValueAlphaDuration);
    field("resultParamsRenderDelay", _resultParamsRenderDelay);
}

void UpgradeResultParamView::Render(std::string_view title, float prev, float next) {
    _titleText->SetText(title);
    _currentValueText->SetText(ToText(prev));
    _resultValueText->SetText(ToText(next));
    _resultGroup->SetAlpha(ResultStartAlpha);
}

Task<> UpgradeResultParamView::PlayParamAnimation() {
    co_await ShowBounceAsync(_row);
    co_await Delay(_resultParamsRenderDelay, DestroyToken());

    Tweens::LocalMove(_currentValueText->Owner(), _currentValueFinalPos, _currentValueMoveDuration)
        .SetEase(_currentValueMoveEase);
    Tweens::LocalMove(_resultGroup->Owner(), _resultValueFinalPos, _resultValueMoveDuration)
        .SetEase(_resultValueMoveEase)
        .SetDelay(_resultValueMoveDelay);
    Tweens::Fade(_resultGroup, ResultFinalAlpha, _resultValueAlphaDuration).From(ResultStartAlpha);
}

}  // namespace Borea
