#pragma once

#include <string>

#include "model/quests/JournalQuery.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IVeloraService;
}

namespace Tarnis {
class ITutorialService;
}  // namespace Tarnis

namespace Borea {

class IBoosterService;
class ICutscenesService;
class IExpeditionsService;
class JournalView;
struct CutsceneValue;
struct Properties;
struct SinkValue;

/// The director of the quest line: it turns each state of the home world's journal into what happens in the scene.
class JournalBehaviour final : public StoreBehaviour {
public:
    static inline const CutsceneId IntroCutscene{"intro"};
    static constexpr float IntroDelay = 0.5f;

    void Describe(Fields& field) override;

    /// Plays the opening cutscene, and then shows the way to the first quest.
    Task<> PlayIntroAsync();

private:
    // JournalBehaviour.cpp: the order of things.
    void OnInitialized() override;
    Task<> OnJournalChanged(Shared<Journal> journal);
    Task<> StartQuestAsync(std::string questId);
    Task<> CompleteQuestAsync(Shared<Journal> journal, JournalQuery query);
    /// Awaits a step that only shows something, so that its failure cannot stop the quest line.
    Task<> ShowAsync(Task<> step);
    Shared<ParamsWrapper> CurrentParams() const;
    Shared<Properties> LatestProperties() const;

    // JournalEffects.cpp: what a quest's start, progress and completion bring about.
    Task<> TryUnlockExpeditionAsync(std::string questId);
    Task<> TryUnlockSignsAsync(std::string questId);
    Task<> TryRefreshExpeditionAsync(Shared<QuestValue> quest);
    Task<> TryPlayIntroduceCutsceneAsync(Shared<QuestValue> quest);
    Task<> TryPlayBeforeCutsceneAsync(std::string questId);
    Task<> TryPlayAfterCutsceneAsync(std::string questId);
    Task<> PlayCutsceneAsync(Shared<CutsceneValue> cutscene);
    Task<> TryCompleteExpeditionAsync(std::string questId);
    /// Ends the ready rescues that have no rewards once the line's quest that waits on them is done.
    Task<> TryFinishRescuesAsync(Shared<Journal> journal);
    Task<> TryApplyParamsAsync(Shared<Journal> journal);
    void TryEnableBoosters(const Shared<Journal>& journal);
    Task<> TryStartHungerAsync(Shared<Journal> journal);
    Task<> TryApplyEventAsync(std::string questId);
    Task<> TryApplySickAsync(std::string questId);
    Task<> TryUnlockSinksAsync(Shared<QuestValue> quest);
    void ReportUnlockedBuilding(const SinkValue& sink);
    void TryAddSink(const Shared<SinkValue>& sink);
    void TryUnlockBuildings(const std::string& questId);
    void TryUnlockTrainRides(const std::string& questId);
    Task<> TryShowOverlaysAsync(std::string questId);
    Task<> TryRateUsAsync(int questIndex);

    Ref<JournalView> _view;

    Service<IVeloraService> _veloraService;
    Service<ITutorialService> _tutorialService;
    Service<ICutscenesService> _cutscenesService;
    Service<IExpeditionsService> _expeditionsService;
    Service<IBoosterService> _boosterService;

    /// Set while a completion runs. A failed change of state leaves it set, and the next load runs the sequence again.
    bool _isBusy = false;
    /// Set while the saved journal is reported, when the rest of the world is not bound yet.
    bool _isResuming = false;
};

}  // namespace Borea
