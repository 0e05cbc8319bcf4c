/*
 * Drives the display of one timer from a stored context. Render stores the context and starts a
 * loop that compares the clock with the end time, and each pass draws either the running or the
 * ready state. Proximity triggers work beside the loop: they choose which of the gauge and the
 * panel is visible, while both receive the values. Skip buttons and the claim button report into
 * two subjects, which the owner listens to. An empty context means that nothing is shown, and
 * trigger events are then ignored.
 */
#include "objects/timers/ActivityView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ads/Placements.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/timers/ActivityProgressView.h"
#include "objects/timers/ActivityTimerView.h"
#include "objects/timers/ActivityTriggerBehaviour.h"
#include "objects/timers/PopupSkipTimeView.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "ui/widgets/WorldViews.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

namespace {

/// The part springs from its natural size to the one that its template gives it.
void PopIn(SceneObject& part) {
    constexpr float AnimateDuration = 0.25f;
    // Completing a pop still in progress brings the part to its full size, so the scale read next
    // is the final one and not one from midway.
    Tweens::Complete(&part);
    Tweens::Scale(part, part.LocalScale(), AnimateDuration).From(Vector3::One).SetEase(Ease::OutBack);
}

}  // namespace

void ActivityView::Describe(Fields& field) {
    field("canvasGroup", _canvasGroup);
    field.Optional("trigger", _trigger);
    field("buildingTriggers", _buildingTriggers);
    field("progressView", _progressView);
    field("timerView", _timerView);
    field("skipTimeViews", _skipTimeViews);
    field.Inject("_timeService", _timeService);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_collectablesService", _collectablesService);
}

void ActivityView::OnInjectComplete() {
    FollowTriggers();
    _timerView->ClaimListener().Subscribe(this, [this] { _onClaimClick.OnNext(); });
    FadeWithHud(*this, _canvasGroup);
    ChooseSkipViews();
}

void ActivityView::FollowTriggers() {
    if (_trigger) _trigger->TriggeredListener().Subscribe(this, &ActivityView::SetNear);
    for (const auto& trigger : _buildingTriggers) {
        trigger->TriggerEnterListener().Subscribe(this, [this] { SetNear(true); });
        trigger->TriggerExitListener().Subscribe(this, [this] { SetNear(false); });
    }
}

// Picks one kind of skip button by a parameter: popup views when it is on, all the others when it
// is off. The rejected ones stay inactive and are neither subscribed to nor rendered.
void ActivityView::ChooseSkipViews() {
    const bool withPopup = Params().Current<ParamsWrapper>()->Values->Default->PurchaseResourcesWithPopup;
    for (const Ref<BaseSkipTimeView>& view : _skipTimeViews) {
        view->Owner().SetActive(false);
        if (view.As<PopupSkipTimeView>().IsSet() != withPopup) continue;
        _activeSkipTimeViews.push_back(view);
        view->OnSkipListener().Subscribe(this, [this](int seconds) { _onSkipClick.OnNext(seconds); });
    }
}

void ActivityView::OnInitialized() {
    for (const auto& view : _skipTimeViews) view->Initialize(AsStore());
}

void ActivityView::Render(std::optional<ActivityContext> context) {
    EnsureInjected();
    // The previous loop must end before the context changes, or two loops would refresh the same
    // view.
    _loop.Dispose();
    _lastRenderContext = context;
    Owner().SetActive(true);
    if (!context) return HideParts();

    const Sprite icon = IconOf(*context);
    _progressView->Initialize(icon);
    _timerView->Initialize(icon, LevelLabelOf(*context));
    HideSkipViews();

    // The loop is stored before the first refresh because that refresh may find the timer over and
    // dispose it. In the other order a finished timer would keep its loop and could raise the
    // claim on every pass.
    _loop = Interval(LoopDelay).Subscribe(this, &ActivityView::Refresh);
    Refresh();
    // Triggers report only entering and leaving, so a character who already stands here has to be
    // asked for.
    SetNear(HasCharacter());
}

void ActivityView::Hide() {
    _loop.Dispose();
    _lastRenderContext.reset();
    HideParts();
    Owner().SetActive(false);
}

// The first match wins: a custom sprite, the building's icon, the upgrade's icon, the
// collectable's sprite, and else an empty one. The state is read only once the store is
// initialized.
Sprite ActivityView::IconOf(const ActivityContext& context) const {
    if (context.CustomSprite) return context.CustomSprite;
    if (context.ActivityType == ActivityType::Build) {
        const auto building = Initialized() ? State()->FindBuilding(context.ActivityId) : nullptr;
        return _assetsService->BuildingIcon(OrBlank(building).Type, context.Level);
    }
    if (context.ActivityType) return _assetsService->UpgradeIcon(AsUpgradeType(*context.ActivityType), context.Level);
    return context.CollectableType ? _collectablesService->FindSprite(*context.CollectableType) : Sprite{};
}

std::string ActivityView::LevelLabelOf(const ActivityContext& context) const {
    // A building shows its level from the first on, other activities only from 2, and a context
    // without an activity type shows none.
    const bool hasLevel = context.ActivityType && (context.ActivityType == ActivityType::Build || context.Level >= 2);
    return hasLevel ? Format(Localization().GetString("lvl"), context.Level) : "";
}

void ActivityView::Refresh() {
    const ActivityContext& context = _lastRenderContext.value();
    // The comparison is strict, so at the exact end time the timer still renders as running. The
    // flag decides whether the claim waits for a tap.
    _timeService->Current() > context.EndsAt ? RenderReady(context.Claimed) : RenderRunning(context);
}

void ActivityView::RenderRunning(const ActivityContext& context) {
    const TimeSpan left = _timeService->TimeLeft(context.EndsAt);
    _progressView->RenderValue(left, context.Duration, TimeSpan::FromSeconds(LoopDelay));
    _timerView->RenderValue(left, context.Duration, TimeSpan::FromSeconds(LoopDelay));

    const auto values = Params().Current<ParamsWrapper>()->Values->Default;
    const int seconds = TruncateToInt(context.Duration.TotalSeconds());
    // The start is counted back from the end in whole seconds. A duration of 90.7 s gives 90 and a
    // start 90 s before the end, so start plus duration still meets EndsAt.
    const SkipTimeOverlayContext skip{.StartedAt = context.EndsAt.AddSeconds(-seconds),
                                      .DurationSeconds = seconds,
                                      .AdSkipSeconds = values->AdSkipActivitySeconds,
                                      .State = State(),
                                      .AdSkipPlacement = Share(SkipTimeReward{})};
    for (const auto& view : _activeSkipTimeViews) {
        // The full duration decides here, not the time left, so a long timer keeps its buttons to
        // the end. Rendering has to follow, since it hides a button with no time left.
        view->Owner().SetActive(context.Duration.TotalSeconds() >= values->AdsEnableSkipSeconds);
        view->Render(skip);
    }
}

void ActivityView::RenderReady(bool waitsForClaim) {
    // Without this the next pass would come here again and repeat the claim.
    _loop.Dispose();
    _progressView->RenderFull();
    _timerView->RenderFull();
    HideSkipViews();
    // Raised last, because a listener may render or hide this view in response.
    if (!waitsForClaim) _onClaimClick.OnNext();
}

void ActivityView::HideSkipViews() {
    for (const auto& view : _activeSkipTimeViews) view->Withdraw();
}

void ActivityView::HideParts() {
    HideSkipViews();
    _progressView->Owner().SetActive(false);
    _timerView->Owner().SetActive(false);
}

bool ActivityView::HasCharacter() const {
    return (_trigger && _trigger->HasCharacter()) || Any(_buildingTriggers, &BuildingUiTriggerBehaviour::HasCharacter);
}

void ActivityView::SetNear(bool isNear) {
    if (!_lastRenderContext) return;

    SceneObject& shown = isNear ? _timerView->Owner() : _progressView->Owner();
    // Read before the switch, so the part pops only when it newly appears and not when a second
    // trigger reports the same state.
    const bool wasShown = shown.ActiveSelf();
    _progressView->Owner().SetActive(!isNear);
    _timerView->Owner().SetActive(isNear);
    if (!wasShown) PopIn(shown);

    if (!isNear) return;
    for (const auto& view : _activeSkipTimeViews) view->SendRewardedOfferEvent();
}

}  // namespace Borea
