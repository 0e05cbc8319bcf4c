#pragma once

#include "engine/tween/Ease.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Borea {

/// One value of an upgrade's result: the old figure steps aside for the new one.
class UpgradeResultParamView final : public InjectContextBehaviour {
public:
    static constexpr float ResultStartAlpha = 0;
    static constexpr float ResultFinalAlpha = 1;

    void Describe(Fields& field) override;

    void Render(std::string_view title, float prev, float next);
    /// Ends when the figures begin to move.
    Task<> PlayParamAnimation();
    void SetActive(bool isActive) { _row->SetActive(isActive); }

private:
    Ref<SceneObject> _row;
    Ref<Text> _titleText;
    Ref<Text> _currentValueText;
    Ref<Text> _resultValueText;
    Ref<CanvasGroup> _resultGroup;
    Vector3 _currentValueFinalPos;
    float _currentValueMoveDuration = 0.1f;
    Ease _currentValueMoveEase = Ease::Linear;
    Vector3 _resultValueFinalPos;
    float _resultValueMoveDuration = 0.1f;
    Ease _resultValueMoveEase = Ease::Linear;
    float _resultValueMoveDelay = 0.1f;
    float _resultValueAlphaDuration = 0.2f;
    float _resultParamsRenderDelay = 0.25f;
};

}  // namespace Borea
