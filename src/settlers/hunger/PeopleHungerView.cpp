/*
 * Draws the food value as a percentage and a bar, with a second icon and bar for severe hunger.
 * Render does all of this from the record it is given and decides whether the view is visible at
 * all. Both bars share one fill through SetFill, so switching between them causes no jump.
 */
#include "settlers/hunger/PeopleHungerView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/story/HungerTutorialOverlay.h"

namespace Borea {

namespace {

constexpr Color WarningColor{1, 0.32f, 0.32f, 1};
// As long as the interval at which HungerBehaviour lowers the value, so that linear falls drawn on
// each update join into one steady movement.
constexpr float Duration = 1;

}  // namespace

void PeopleHungerView::Describe(Fields& field) {
    field("progressText", _progressText);
    field("defaultIcon", _defaultIcon);
    field("warningIcon", _warningIcon);
    field("defaultProgress", _defaultProgressImage);
    field("warningProgress", _warningProgressImage);
    field("tutorialButton", _showTutorialButton);
}

void PeopleHungerView::OnInjectComplete() {
    // Starting from empty makes the first value above 0 count as a rise, which is shown without a
    // tween.
    SetFill(0);
    _showTutorialButton->ClickListener().Subscribe(this, &PeopleHungerView::OnShowTutorialClick);
}

void PeopleHungerView::Render(const Shared<Hunger>& hunger) {
    Owner().SetActive(hunger && hunger->Enabled);
    if (!Owner().ActiveSelf()) return;
    // Params() is needed below, and OnInjectComplete empties the bar, which would wipe a fill set
    // before it ran.
    EnsureInjected();

    const float value = std::max(hunger->Value, 0.f);
    _progressText->SetText(Format("{0}%", RoundToInt(value * 100)));
    // The text changes colour at 0, not at the severe threshold, so for a while the warning bar
    // can go with white text.
    _progressText->SetColor(value <= 0 ? WarningColor : Color::White);

    const bool isSevere = value <= Params().Current<ParamsWrapper>()->Values->Default->SevereHungerThreshold;
    _warningIcon->SetActive(isSevere);
    _warningProgressImage->Owner().SetActive(isSevere);
    _defaultIcon->SetActive(!isSevere);
    _defaultProgressImage->Owner().SetActive(!isSevere);

    // A fall still running would go on overwriting the fill. The next one starts from what is
    // shown at this moment, not from the previous target.
    _fall.Kill();
    const float shown = _defaultProgressImage->Fill();
    if (value > shown) return SetFill(value);
    _fall = Tweens::Value(this, shown, value, Duration, [this](float fill) { SetFill(fill); }).SetEase(Ease::Linear);
}

void PeopleHungerView::SetFill(float fill) {
    _defaultProgressImage->SetFill(fill);
    _warningProgressImage->SetFill(fill);
}

Task<> PeopleHungerView::OnShowTutorialClick() {
    co_await Ui().OpenOverlayAsync<HungerTutorialOverlay>({}, OpenType::Single);
}

}  // namespace Borea
