#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "model/common/UnitRef.h"

namespace Engine {
class Animator;
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// Three steps that explain the dig holes and their collections; opened when the quest line switches the holes on.
class CollectionsTutorialOverlay final : public BaseOverlay<UnitRef> {
public:
    static constexpr std::string_view Show = "Show";

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    /// Completes at once; the steps come in one after another.
    Task<> RenderAsync(UnitRef) override;

private:
    void OnDestroy() override;
    Task<> OnCloseButtonClick();

    Ref<Text> _titleText;
    Ref<Text> _firstStepText;
    Ref<Text> _secondStepText;
    Ref<Text> _thirdStepText;
    Ref<Button> _closeButton;
    /// Plays the entrance when set; without one the steps pop in by themselves.
    Ref<Animator> _animator;
    /// The three steps, each with its picture and caption.
    std::vector<Ref<SceneObject>> _steps;
    Tween _entrance;
};

}  // namespace Borea
