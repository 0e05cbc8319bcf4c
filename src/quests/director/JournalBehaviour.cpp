/*
 * Answers each reported journal of the default world with what its state calls for, and moves the
 * journal on by dispatching JournalUpdated. Start runs the unlocks and asks for Progress, Progress
 * renders the view, and Complete runs a long sequence in a fixed order before it reports back.
 * _isBusy holds off reports that arrive during that sequence, and _isResuming marks the one made
 * while subscribing. PlayIntroAsync stands apart from this cycle and runs when it is called.
 */
#include "quests/director/JournalBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/analytics/ITutorialService.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/velora/IVeloraService.h"
#include "model/actions/QuestActions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "quests/widget/JournalView.h"
#include "world/IExpeditionsService.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {

void JournalBehaviour::Describe(Fields& field) {
    field("view", _view);
    field.Inject("_veloraService", _veloraService);
    field.Inject("_tutorialService", _tutorialService);
    field.Inject("_cutscenesService", _cutscenesService);
    field.Inject("_expeditionsService", _expeditionsService);
    field.Inject("_boosterService", _boosterService);
}

Task<> JournalBehaviour::PlayIntroAsync() {
    co_await _tutorialService->EventAsync(TutorialStepType::VideoStarted);
    co_await _cutscenesService->PlayAsync(IntroCutscene.Id(), true);
    co_await _tutorialService->EventAsync(TutorialStepType::VideoCompleted);
    co_await _tutorialService->EventAsync(TutorialStepType::VillageLoaded);
    co_await Delay(IntroDelay, DestroyToken());
    _view->FocusOnQuest();
}

void JournalBehaviour::OnInitialized() {
    // In any other type of world nothing is subscribed, so the journal has no effect there.
    if (State()->Type != WorldType::Default) return;
    _view->Initialize(AsStore());

    // A save from before such rescues were ended with their quest still holds them open.
    TryFinishRescuesAsync(State()->Journal).Forget();
    _isResuming = true;
    Observe(&World::Journal).Subscribe(this, &JournalBehaviour::OnJournalChanged);
    _isResuming = false;
}

Task<> JournalBehaviour::OnJournalChanged(Shared<Journal> journal) {
    const bool hasQuest = journal && !journal->ActiveQuestId.empty();
    // Visibility follows the journal even while a completion runs; only the work below is held
    // back. A null journal or an empty quest id hides the view.
    _view->Owner().SetActive(hasQuest);
    if (_isBusy || !hasQuest) co_return;

    const JournalQuery query{journal, CurrentParams()};
    switch (journal->State) {
        case JournalState::Start: co_await StartQuestAsync(journal->ActiveQuestId); break;
        case JournalState::Progress:
            co_await _view->RenderAsync(journal, query);
            co_await TryRefreshExpeditionAsync(query.Quest());
            break;
        case JournalState::Complete: co_await CompleteQuestAsync(journal, query); break;
        case JournalState::None: break;
    }
}

Task<> JournalBehaviour::StartQuestAsync(std::string questId) {
    co_await TryUnlockExpeditionAsync(questId);
    co_await TryUnlockSignsAsync(questId);

    // The quest may have been completed meanwhile, which Progress must not undo.
    const Shared<Journal> journal = State()->Journal;
    if (journal->State == JournalState::Start && journal->ActiveQuestId == questId) {
        Dispatch(JournalUpdated{JournalState::Progress});
    }
}

Task<> JournalBehaviour::CompleteQuestAsync(Shared<Journal> journal, JournalQuery query) {
    const std::string questId = journal->ActiveQuestId;
    // From here on, journal reports caused by the steps themselves start no second sequence.
    _isBusy = true;
    // The flag has to be read before the first await, because OnInitialized clears it as soon as
    // the subscription returns. The extra frame lets the rest of the world bind first.
    if (_isResuming) co_await NextFrame(DestroyToken());

    co_await ShowAsync(TryPlayIntroduceCutsceneAsync(query.Quest()));
    // A failure here, or in any other step not wrapped in ShowAsync, leaves the method, so the
    // completion at the end is not dispatched.
    co_await TryPlayBeforeCutsceneAsync(questId);
    co_await TryCompleteExpeditionAsync(questId);
    co_await ShowAsync(_view->RenderAsync(journal, query));
    co_await TryPlayAfterCutsceneAsync(questId);
    co_await TryApplyParamsAsync(journal);
    co_await TryApplyEventAsync(questId);
    co_await TryApplySickAsync(questId);
    co_await TryUnlockSinksAsync(query.Quest());
    TryUnlockBuildings(questId);
    TryUnlockTrainRides(questId);
    co_await ShowAsync(TryShowOverlaysAsync(questId));
    co_await ShowAsync(TryRateUsAsync(query.Index()));

    // Cleared before the dispatch: with the flag still set, OnJournalChanged would ignore the
    // report that the dispatch brings about, and a following quest would not start.
    _isBusy = false;
    Dispatch(JournalUpdated{JournalState::Complete});
    // A quest done is never lost, however the game ends after it.
    if (const Ref<LocalStorageService> storage = LocalStorageService::Instance()) storage->Persist();
}

Task<> JournalBehaviour::ShowAsync(Task<> step) {
    // Settled hands the failure back instead of throwing it. After a failure, one more frame gives
    // a teardown time to cancel the token that is checked next.
    const std::exception_ptr failure = co_await step.Settled();
    // A step also breaks off when the scene is being torn down, and then the sequence must end here.
    if (failure) co_await NextFrame(DestroyToken());
    // Checked after a success too, so that the steps that follow do not run on a destroyed scene.
    DestroyToken().ThrowIfCancellationRequested();
    // Forgetting it logs its failure, unless that is a cancellation.
    step.Forget();
}

Shared<ParamsWrapper> JournalBehaviour::CurrentParams() const {
    return Params().Current<ParamsWrapper>();
}

// Read anew on each call, as the params are above, so a step that runs after an await does not
// work with properties from before it.
Shared<Properties> JournalBehaviour::LatestProperties() const {
    return User().Latest()->Properties<Properties>();
}

}  // namespace Borea
