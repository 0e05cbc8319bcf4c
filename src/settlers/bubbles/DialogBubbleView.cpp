/*
 * Runs the talk button over a settler, from its appearance to the end of the dialog. Render
 * remembers the quest, a click plays its lines in an overlay, and listeners hear of the finish and
 * of each change in engagement.
 */
#include "settlers/bubbles/DialogBubbleView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/overlays/IUiService.h"
#include "model/logger/ILoggerService.h"
#include "model/user/TutorialStepType.h"
#include "presentation/story/DialogOverlay.h"
#include "settlers/bubbles/DialogBubbleConfig.h"

namespace Borea {

void DialogBubbleView::Describe(Fields& field) {
    field.Required("element", _element);
    field("button", _dialogButton);
    field("config", _dialogBubbleConfig);
    field.Inject("_tutorialService", _tutorialService);
}

void DialogBubbleView::OnInjectComplete() {
    _dialogButton->ClickListener().Subscribe(this, &DialogBubbleView::OnClick);
}

void DialogBubbleView::Render(std::string questId) {
    _lastRenderQuestId = std::move(questId);
    _element.SetActive(true);
    ReportEngaged();
}

void DialogBubbleView::Hide() {
    _element.SetActive(false);
    ReportEngaged();
}

void DialogBubbleView::ReportEngaged() {
    // Hiding the button for the dialog does not end the engagement, since _isTalking is still set.
    const bool isEngaged = _element.IsShown() || _isTalking;
    if (std::exchange(_wasEngaged, isEngaged) != isEngaged) _onEngaged.OnNext(isEngaged);
}

Task<> DialogBubbleView::OnClick() {
    // Clicks during a talk are dropped, so a second overlay cannot open.
    if (std::exchange(_isTalking, true)) co_return;
    // Runs on each way out, including the early return without lines, so the button never stays
    // locked. On the normal path it runs after the finish has been announced.
    const Finally unlock([this] {
        _isTalking = false;
        ReportEngaged();
    });

    // Lines are fetched before the first wait, so a later Render for another quest does not change
    // this talk.
    const std::vector<DialogLineData> lines = _dialogBubbleConfig->FetchLines(_lastRenderQuestId);
    if (lines.empty()) co_return Logger().Warning("No dialog lines for quest: " + _lastRenderQuestId);

    co_await _tutorialService->EventAsync(TutorialStepType::StartTalk);
    co_await _element.SetActiveAsync(false);
    const auto overlay = co_await Ui().OpenOverlayAsync<DialogOverlay>({lines}, OpenType::Stack);
    co_await overlay->CloseListener().FirstAsync(DestroyToken());
    co_await _tutorialService->EventAsync(TutorialStepType::CompleteTalk);
    _onDialogFinished.OnNext();
}

}  // namespace Borea
