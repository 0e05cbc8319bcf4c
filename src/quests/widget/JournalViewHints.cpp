/*
 * Steers the player to the current journal quest and shows how long an awaited trade or activity
 * still has to run. RenderPointer waits, lets FocusOnQuestAsync move the view, then PointerTimeout
 * shows the pointer for a while. The trader and activity handlers look up what the journal waits
 * for, hide the collectables and pass the start time and length to ShowTimer.
 */
#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Waits.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/QuestFocus.h"
#include "quests/rules/QuestWaits.h"
#include "quests/widget/JournalCollectablesView.h"
#include "quests/widget/JournalTimerView.h"
#include "quests/widget/JournalView.h"
#include "world/IExpeditionsService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

// A newer RenderPointer call restarts the token source within this delay, so quick journal changes
// do not each move the view.
constexpr float AutoFocusDelay = 0.5f;

}  // namespace

// Works on _latestJournal as it is when the call runs, not on the query RenderPointer was given.
// _latestQuest is set only for a quest with a focus object, and RenderPointer compares against it.
Task<> JournalView::FocusOnQuestAsync() {
    if (!_latestJournal) co_return;
    const Shared<QuestValue> quest = JournalQuery{_latestJournal, CurrentParams()}.Quest();
    if (!quest) co_return;

    _pointerObject->SetActive(false);
    if (quest->FocusObjectId.empty()) {
        Logger().Warning(Format("[Journal]: Quest {0} focus object is not set.", quest->Id));
        co_return;
    }
    _latestQuest = quest;

    const bool isReady = quest->IsExpeditionQuest() && _expeditionsService->IsQuestReady(quest->TargetValue);
    const FocusTarget target = QuestFocusTarget(*quest, *State(), *CurrentParams(), isReady);
    if (target.Type != ObjectType::None) co_await _renderService->FocusAsync(target.Id, target.Type, true);
}

Task<> JournalView::RenderPointer(JournalQuery query) {
    // The comparison is by focus object, not by quest id: a next quest that shares the object does
    // not move the view again.
    if (!query.Quest() || (_latestQuest && _latestQuest->FocusObjectId == query.Quest()->FocusObjectId)) co_return;
    if (!OrBlank(User().Latest()->Properties<Properties>()->DevelopSettings).AutoFocusOnQuests) co_return;

    const CancellationToken token = _source.Restart();
    co_await Delay(AutoFocusDelay, token);
    // Settled hands back the exception instead of throwing it, so a failed focus just leaves the
    // pointer off. The token is checked again because focusing does not take it and a newer call
    // may have started meanwhile.
    const std::exception_ptr failure = co_await FocusOnQuestAsync().Settled();
    if (!failure && !token.IsCancellationRequested()) PointerTimeout(query.Index());
}

void JournalView::PointerTimeout(int index) {
    const Shared<BaseValuesWrapper> tuning = CurrentParams()->Values->Default;
    // With QuestPointerIndex 3, the quests at 0, 1 and 2 get the pointer and the one at 3 does
    // not.
    const bool isShown = index < tuning->QuestPointerIndex;
    _pointerObject->SetActive(isShown);
    // The earlier timer has to go first, or it would hide the newly shown pointer too soon.
    _timeoutDisposable.Dispose();
    if (!isShown) return;
    _timeoutDisposable =
        Timer(tuning->QuestPointerTimeout).Subscribe(this, [this] { _pointerObject->SetActive(false); });
}

void JournalView::OnTraderItemsChanged() {
    const Shared<World> world = State();
    if (!world->Journal) return;
    const Shared<TraderValue> offer = FindAwaitedTrade({world->Journal, CurrentParams()}, *CurrentParams());
    if (!offer || offer->TradeTimeSeconds <= 0) return;

    const auto trade = FirstOrDefault(OrBlank(world->Trader).ActiveItems, HasId(offer->Id));
    // A trade of 60 seconds begun 45 seconds ago shows its timer; at exactly 60 it counts as over.
    if (!trade || _timeService->Since(trade->StartedAt).TotalSeconds() >= offer->TradeTimeSeconds) return;
    _collectablesView->Hide();
    ShowTimer(trade->StartedAt, static_cast<float>(offer->TradeTimeSeconds));
}

void JournalView::OnActivitiesUpdated() {
    const Shared<World> world = State();
    if (!world->Journal) return;
    const auto awaited = FindAwaitedActivity({world->Journal, CurrentParams()}, *CurrentParams());
    if (!awaited) return;

    const Shared<Activity> activity = FirstOrDefault(world->Activities, [&](const Shared<Activity>& candidate) {
        // An activity stamped later than the current virtual time has not begun and is passed
        // over.
        return awaited->Matches(*candidate) && candidate->StartedAt <= _timeService->Current();
    });
    if (!activity) return _timerView->Owner().SetActive(false);

    _collectablesView->Hide();
    if (_timeService->Since(activity->StartedAt).TotalSeconds() >= awaited->Seconds) return;
    ShowTimer(activity->StartedAt, awaited->Seconds);
}

void JournalView::ShowTimer(DateTime startedAt, float duration) {
    // The bounce plays only when the timer appears; later updates just render the new values.
    if (!_timerView->Owner().ActiveSelf()) ShowBounce(_timerView->Owner());
    _timerView->Render(startedAt, duration);
}

}  // namespace Borea
