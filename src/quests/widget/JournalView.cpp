/*
 * Fills the quest card, turns it between its active and its complete face, and keeps its progress
 * current. RenderAsync writes the content first, waits for covering overlays to close, plays the
 * turn and, for an active quest, starts the list of needs, the countdown and the pointer. Renders
 * can overlap, because each one suspends several times; _latestJournal tells a resumed render
 * whether a newer one has begun. Changes to the goods in flight refresh the progress without a
 * turn.
 */
#include "quests/widget/JournalView.h"

#include "activities/collections/CollectionsOverlay.h"
#include "activities/trading/TraderOverlay.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "objects/cache/ICollectablesCacheService.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/render/IRenderService.h"
#include "quests/rules/QuestCard.h"
#include "quests/rules/QuestIcon.h"
#include "quests/widget/AppendCollectablesBehaviour.h"
#include "quests/widget/JournalCollectablesView.h"
#include "quests/widget/JournalTimerView.h"
#include "ui/overlays/UpgradeResultOverlay.h"
#include "world/IExpeditionsService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

constexpr float FadeTime = 0.1f;
constexpr float ScaleOutTime = 0.1f;
constexpr float ScaleInTime = 0.15f;
constexpr float ScaleBackTime = 0.1f;
/// The frame's scale just before the complete face is shown, and at the top of a pop.
constexpr float ScaleCompleteOffset = 0.8f;
constexpr float ScaleOffset = 1.15f;
constexpr float RewardsLayoutDelay = 0.5f;
constexpr float CompleteCanvasDelay = 0.1f;
/// How far the reward's coins are spread before they fly, in canvas units.
constexpr float AppendCollectablesOffset = 100;
/// Leaves the upgrade's result screen time to open.
constexpr float UpgradeCompleteDelay = 1;

template <class TOverlay>
Task<> WhenClosedAsync(std::vector<Ref<IOverlayBase>> overlays, CancellationToken token) {
    // Only the first open overlay of the type is waited for. When none is open, the task ends
    // without waiting.
    const auto open =
        FirstOrDefault(overlays, [](const auto& overlay) { return overlay.template As<TOverlay>().IsSet(); });
    if (open) co_await open->CloseListener().FirstAsync(token);
}

}  // namespace

void JournalView::Describe(Fields& field) {
    field("activeParent", _activeParent);
    field("completeParent", _completeParent);
    field("journalParent", _journalParent);
    field("completeCanvasGroup", _completeCanvasGroup);
    field("activeIcon", _activeIcon);
    field("activeTitle", _activeTitle);
    field("activeSlider", _activeSlider);
    field("activeSliderText", _activeSliderText);
    field("findObject", _findObject);
    field("pointerObject", _pointerObject);
    field("completeIcon", _completeIcon);
    field("completeTitle", _completeTitle);
    field("focusButton", _focusButton);
    field("collectablesView", _collectablesView);
    field("timerView", _timerView);
    field("appendCollectablesBehaviour", _appendCollectablesBehaviour);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_renderService", _renderService);
    field.Inject("_audioService", _audioService);
    field.Inject("_timeService", _timeService);
    field.Inject("_cacheService", _cacheService);
    field.Inject("_expeditionsService", _expeditionsService);
}

void JournalView::OnInitialized() {
    // The journal is bound before the HUD is switched on, so the widget cannot wait until its parts have woken.
    for (const auto& part : Owner().GetComponentsInChildren<InjectContextBehaviour>(Inactive::Include)) {
        part->Inject(InjectType::Context);
        part->Inject(InjectType::Fields);
    }

    _completeTitle->SetText(Localization().GetString("mission-completed"));
    _focusButton->ClickListener().Subscribe(this, &JournalView::FocusOnQuest);
    // Goods in flight count towards the progress, so the bar moves before the world itself
    // changes.
    _cacheService->AddedCollectables().Subscribe(this, &JournalView::OnCacheChanged);
    _cacheService->RemovedCollectables().Subscribe(this, &JournalView::OnCacheChanged);
    Observe([](const World& world) {
        return OrBlank(world.Trader).ActiveItems;
    }).Subscribe(this, &JournalView::OnTraderItemsChanged);
    Observe(&World::Activities).Subscribe(this, &JournalView::OnActivitiesUpdated);
}

// Both parameters are taken by value, because the coroutine still uses them after its caller has
// moved on.
Task<> JournalView::RenderAsync(Shared<Journal> journal, JournalQuery query) {
    const bool isComplete = journal->State == JournalState::Complete;
    const Sprite icon = FetchIcon(query, Facts(), *_assetsService, *_collectablesService);
    // Done before the first wait, so that the needs and the pending focus stop at once, even while
    // an overlay holds up the turn.
    if (isComplete) {
        _collectablesView->Hide();
        _source.Cancel();
    }
    // Set before the first wait as well, so that an older render finds itself overtaken when it
    // resumes.
    _latestJournal = journal;
    _activeIcon->SetSprite(icon);
    _completeIcon->SetSprite(icon);
    _activeTitle->SetText(FetchTitle(query, Localization()));
    RenderProgress(*journal, query);

    co_await AwaitOverlaysAsync(journal, query);
    // A render that has been overtaken leaves the rest to the newer one.
    if (journal != _latestJournal) co_return;
    co_await TurnCardAsync(isComplete, query.Quest());
    // Checked a second time because the turn takes time in which another journal can arrive. A
    // complete card stops here: it has no needs, countdown or pointer.
    if (isComplete || journal != _latestJournal) co_return;

    // These follow the turn because its animation switches the timer and the pointer off, which
    // would undo an earlier start.
    _collectablesView->Render(query, *this);
    OnTraderItemsChanged();
    OnActivitiesUpdated();
    RenderPointer(query).Forget();
}

// A snapshot of the moment. Code that runs later, such as the refresh of the needs, calls this
// again instead of keeping an old result.
QuestFacts JournalView::Facts() const {
    return {.World = State(),
            .Params = CurrentParams(),
            .User = User().Latest()->Properties<Properties>(),
            .Added = _cacheService->AddedCollectables().Value(),
            .Removed = _cacheService->RemovedCollectables().Value(),
            .PendingSinks = _cacheService->Sinks().Value()};
}

void JournalView::OnCacheChanged() {
    // Uses the world's current journal, which can be newer than the one rendered last. Without a
    // journal there is nothing to update.
    if (const Shared<Journal> journal = State()->Journal) RenderProgress(*journal, {journal, CurrentParams()});
}

void JournalView::RenderProgress(const Journal& journal, const JournalQuery& query) {
    // Fetched once for both calls, so that the bar and its text describe the same moment.
    const QuestFacts facts = Facts();
    _activeSlider->SetFill(FetchSliderValue(journal, query, facts));
    _activeSliderText->SetText(FetchSliderText(journal, query, facts));
}

Task<> JournalView::AwaitOverlaysAsync(Shared<Journal> journal, JournalQuery query) {
    const bool isUpgrade = query.Quest() && query.Quest()->ActionType == ActionType::Upgrade;
    if (isUpgrade && journal->State == JournalState::Complete) co_await Delay(UpgradeCompleteDelay, DestroyToken());
    // The overlays are listed afresh before each wait, so a trader screen that was opened while
    // the upgrade result was showing is still waited for.
    co_await WhenClosedAsync<UpgradeResultOverlay>(Ui().Overlays(), DestroyToken());
    co_await WhenClosedAsync<TraderOverlay>(Ui().Overlays(), DestroyToken());
    co_await WhenClosedAsync<CollectionsOverlay>(Ui().Overlays(), DestroyToken());
}

Task<> JournalView::TurnCardAsync(bool isComplete, Shared<QuestValue> quest) {
    // The visible face decides what is played. From complete to active only the first animation
    // runs, from active to complete only the second, and from complete to complete both, one after
    // the other. An active card that gets another active quest does not turn.
    if (_completeParent->ActiveSelf()) co_await NewQuestAnimation();
    if (isComplete) co_await CompleteQuestAnimation(quest);
}

Task<> JournalView::NewQuestAnimation() {
    // The frame shrinks to nothing first, so the swap of the faces below is not seen.
    co_await AsTask(Tweens::Scale(_journalParent, 0, ScaleOutTime));
    _completeParent->SetActive(false);
    _pointerObject->SetActive(false);
    _activeParent->SetActive(true);
    // Puts the parts of the active face back to their starting state, whatever the previous quest
    // left behind.
    _findObject->SetActive(true);
    _timerView->Owner().SetActive(false);
    _activeIcon->Owner().SetLocalScale(Vector3::One);

    _audioService->PlayTrack(AudioTrackType::QuestNew);
    // Grows past full size to 1.15 and then settles at 1.
    co_await AsTask(Tweens::NewSequence(this)
                        .Append(Tweens::Scale(_journalParent, ScaleOffset, ScaleInTime))
                        .Append(Tweens::Scale(_journalParent, 1, ScaleBackTime)));
}

Task<> JournalView::CompleteQuestAnimation(Shared<QuestValue> quest) {
    _pointerObject->SetActive(false);
    _timerView->Owner().SetActive(false);
    // Cleared before the complete face is switched on, so that it fades in instead of appearing at
    // full strength.
    _completeCanvasGroup->SetAlpha(0);
    // The faces swap after 0.5 + 0.1 = 0.6 seconds, at scale 0.8. After another 0.1 the frame
    // grows for 0.15 while the joined fade takes 0.1, and the last 0.1 brings it back to 1, which
    // makes 0.95 seconds in all.
    co_await AsTask(Tweens::NewSequence(this)
                        .AppendInterval(RewardsLayoutDelay)
                        .Append(Tweens::Scale(_journalParent, ScaleCompleteOffset, ScaleOutTime))
                        .AppendCallback([this] { ShowCompleteFace(); })
                        .AppendInterval(CompleteCanvasDelay)
                        .Append(Tweens::Scale(_journalParent, ScaleOffset, ScaleInTime))
                        .Join(Tweens::Fade(_completeCanvasGroup, 1, FadeTime))
                        .Append(Tweens::Scale(_journalParent, 1, ScaleBackTime)));

    // Picks the first Soft reward, the only type that AppendAsync accepts. A missing quest or one
    // without coins skips the flight.
    const auto coins =
        FirstOrDefault(WithoutAbsent(OrBlank(quest).Rewards), Where(&Collectable::Type, CollectableType::Soft));
    // Awaited, so that RenderAsync does not end before the coins have arrived.
    if (coins) co_await _appendCollectablesBehaviour->AppendAsync(AppendCollectablesOffset, coins->Type, coins->Amount);
}

// Called from the middle of the sequence, so the sound starts together with the swap of the faces.
void JournalView::ShowCompleteFace() {
    _completeParent->SetActive(true);
    _activeParent->SetActive(false);
    _audioService->PlayTrack(AudioTrackType::QuestComplete);
}

Shared<ParamsWrapper> JournalView::CurrentParams() const {
    return Params().Current<ParamsWrapper>();
}

}  // namespace Borea
