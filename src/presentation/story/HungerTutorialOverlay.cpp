/*
 * Plays an intro that reveals the title and then three captioned steps, and calls back when it
 * ends. Everything is first hidden and lifted, then tweens bring it back to its place. The title,
 * the pause and the steps run one after another, and the close button stops whichever is running
 * before it closes the overlay.
 */
#include "presentation/story/HungerTutorialOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {
namespace {

constexpr float TitleDuration = 0.3f;
constexpr float TitlePause = 0.2f;
constexpr float FadeDuration = 0.5f;
constexpr float MoveDuration = 0.4f;
constexpr float BubbleDuration = 0.2f;
// Step times count from the start of the reveal, not from that of the title.
constexpr float SecondStepTime = 0.5f;
constexpr float ThirdStepTime = 1.1f;
constexpr float CaptionLift = 100;
constexpr float BubbleLift = 50;

// Adds to the present position, so each lift needs one drop of the same height to bring the object
// back where it was laid out.
void Lift(SceneObject& object, float height) {
    object.SetLocalPosition(object.LocalPosition() + Vector3::Up * height);
}

Tween Drop(const Ref<SceneObject>& object, float height, float duration) {
    return Tweens::LocalMove(object, Axis::Y, -height, duration).SetRelative();
}

}  // namespace

void HungerTutorialOverlay::Step::Describe(Fields& field) {
    field("group", Group);
    field("caption", Caption);
}

void HungerTutorialOverlay::Step::Hide() const {
    Group->SetAlpha(0);
    Group->Owner().SetLocalScale(Vector3::Zero);
    Caption->SetAlpha(0);
    // Not to be repeated without an entrance in between: a second call would leave the caption 100
    // units too high after its drop.
    Lift(Caption->Owner(), CaptionLift);
}

// All four tweens start together. The move and the scale take 0.4 seconds and the group's fade
// 0.5, so a step is complete half a second after its time.
void HungerTutorialOverlay::Step::AddEntrance(const Sequence& sequence, float time) const {
    sequence.Insert(time, Tweens::Fade(Group, 1, FadeDuration))
        .Insert(time, Tweens::Scale(Group->Owner(), 1, MoveDuration).SetEase(Ease::OutBack))
        .Insert(time, Drop(Caption->Owner(), CaptionLift, MoveDuration))
        .Insert(time, Tweens::Fade(Caption, 1, MoveDuration));
}

void HungerTutorialOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field.Required("completeOrder", _completeOrder);
    field.Required("increaseSatiety", _increaseSatiety);
    field.Required("collectCoins", _collectCoins);
    field("progressText", _progressText);
    field("progressBarImage", _progressBarImage);
    field("cornBubble", _cornBubble);
    field("firstArrow", _firstArrow);
    field("secondArrow", _secondArrow);
    field("closeButton", _closeButton);
}

void HungerTutorialOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("tutorial.hunger.title"));
    _completeOrder.Caption->SetText(Localization().GetString("tutorial.hunger.complete-order"));
    _increaseSatiety.Caption->SetText(Localization().GetString("tutorial.hunger.increase-satiety"));
    _collectCoins.Caption->SetText(Localization().GetString("tutorial.hunger.collect-coins"));
    _closeButton->ClickListener().Subscribe(this, &HungerTutorialOverlay::OnCloseButtonClick);
}

Task<> HungerTutorialOverlay::RenderAsync(std::function<void()> callback) {
    HideAll();
    // Settling lets an intro stopped by the close button go on to the callback as well. The
    // callback may be empty, and it is skipped at shutdown.
    co_await PlayIntroAsync().Settled();
    if (callback && !Runtime::Current().IsShuttingDown()) callback();
}

void HungerTutorialOverlay::HideAll() {
    // The list copies the steps, but the copies refer to the same scene objects, so hiding them
    // works on the real ones.
    for (const Step& step : {_completeOrder, _increaseSatiety, _collectCoins}) step.Hide();
    _titleText->Owner().SetLocalScale(Vector3::Zero);
    _firstArrow->SetAlpha(0);
    _secondArrow->SetAlpha(0);
    _progressText->Owner().SetLocalScale(Vector3::Zero);
    _progressBarImage->SetFill(0);
    _cornBubble->SetLocalScale(Vector3::Zero);
    Lift(*_cornBubble, BubbleLift);
}

// Left alone, it takes about 2.1 seconds: 0.3 for the title, 0.2 of pause and 1.6 for the steps,
// the last of which starts at 1.1 and fades for 0.5.
Task<> HungerTutorialOverlay::PlayIntroAsync() {
    co_await AsTask(Tweens::Scale(_titleText->Owner(), 1, TitleDuration));
    co_await Delay(TitlePause, _intro.Token());
    _animationSequence = RevealSteps();
    co_await AsTask(_animationSequence);
}

Tween HungerTutorialOverlay::RevealSteps() {
    const Sequence sequence = Tweens::NewSequence(this);
    _completeOrder.AddEntrance(sequence, 0);
    // The bubble grows from 0.1 to 0.3 and drops from 0.25 to 0.45, so it starts to fall just
    // before it reaches full size.
    sequence.Insert(0.1f, Tweens::Scale(_cornBubble, 1, BubbleDuration).SetEase(Ease::OutBack))
        .Insert(0.25f, Drop(_cornBubble, BubbleLift, BubbleDuration).SetEase(Ease::OutBack));

    _increaseSatiety.AddEntrance(sequence, SecondStepTime);
    // Within the second step the arrow starts at 0.5, the progress text at 0.6 and the bar, which
    // fills to half, at 0.7.
    sequence.Insert(SecondStepTime, Tweens::Fade(_firstArrow, 1, FadeDuration).SetEase(Ease::Linear))
        .Insert(SecondStepTime + 0.1f, Tweens::Scale(_progressText->Owner(), 1, MoveDuration))
        .Insert(SecondStepTime + 0.2f, Tweens::Fill(_progressBarImage, 0.5f, MoveDuration));

    _collectCoins.AddEntrance(sequence, ThirdStepTime);
    sequence.Insert(ThirdStepTime, Tweens::Fade(_secondArrow, 1, FadeDuration).SetEase(Ease::Linear));
    // This ease is for the sequence as a whole, on top of the easing of its parts.
    return sequence.SetEase(Ease::InOutSine);
}

// Each statement stops one stage: the title's tween, the pause and the steps. The sequence is
// swapped for an empty one, so a repeated call does not kill it twice.
void HungerTutorialOverlay::KillAnimation() {
    if (_titleText) Tweens::Kill(_titleText->Owner());
    _intro.Cancel();
    std::exchange(_animationSequence, {}).Kill();
}

Task<> HungerTutorialOverlay::OnCloseButtonClick() {
    KillAnimation();
    return CloseAsync();
}

}  // namespace Borea
