#pragma once

#include <functional>

#include "framework/overlays/BaseOverlay.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

/// Explains the town's hunger in three animated steps. Its argument, which may be empty, is called once when the
/// animation has ended or was cut short.
class HungerTutorialOverlay final : public BaseOverlay<std::function<void()>> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Completes after the callback.
    Task<> RenderAsync(std::function<void()> callback) override;

private:
    /// A picture with its caption.
    struct Step {
        Ref<CanvasGroup> Group;
        Ref<Text> Caption;

        void Describe(Fields& field);
        void Hide() const;
        void AddEntrance(const Sequence& sequence, float time) const;
    };

    void OnDestroy() override { KillAnimation(); }

    void HideAll();
    Task<> PlayIntroAsync();
    Tween RevealSteps();
    void KillAnimation();
    Task<> OnCloseButtonClick();

    Ref<Text> _titleText;
    Step _completeOrder, _increaseSatiety, _collectCoins;
    /// The satiety label.
    Ref<Text> _progressText;
    Ref<Image> _progressBarImage;
    /// The food order.
    Ref<SceneObject> _cornBubble;
    Ref<Image> _firstArrow, _secondArrow;
    Ref<Button> _closeButton;
    Tween _animationSequence;
    CancellationSource _intro;
};

}  // namespace Borea
