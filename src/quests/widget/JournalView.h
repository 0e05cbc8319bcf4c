#pragma once

#include "quests/rules/QuestFacts.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class AppendCollectablesBehaviour;
class IAssetsService;
class ICollectablesCacheService;
class ICollectablesService;
class IExpeditionsService;
class IRenderService;
class IVirtualTimeService;
class JournalCollectablesView;
class JournalTimerView;

/// The quest widget: a card that shows the active quest and leads the camera to it. It never changes the world.
class JournalView final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Ends when the card has turned to the face that fits the journal, and a reward's coins have arrived.
    Task<> RenderAsync(Shared<Journal> journal, JournalQuery query);

    /// Sends the camera to where the quest that was rendered last goes on.
    void FocusOnQuest() { FocusOnQuestAsync().Forget(); }

    QuestFacts Facts() const;

private:
    // JournalView.cpp: filling and turning the card.
    void OnInitialized() override;
    void OnCacheChanged();
    void RenderProgress(const Journal& journal, const JournalQuery& query);
    Task<> AwaitOverlaysAsync(Shared<Journal> journal, JournalQuery query);
    Task<> TurnCardAsync(bool isComplete, Shared<QuestValue> quest);
    Task<> NewQuestAnimation();
    Task<> CompleteQuestAnimation(Shared<QuestValue> quest);
    void ShowCompleteFace();
    Shared<ParamsWrapper> CurrentParams() const;

    // JournalViewHints.cpp: the camera, the pointer and the countdown.
    Task<> FocusOnQuestAsync();
    Task<> RenderPointer(JournalQuery query);
    void PointerTimeout(int index);
    void OnTraderItemsChanged();
    void OnActivitiesUpdated();
    void ShowTimer(DateTime startedAt, float duration);

    Ref<SceneObject> _activeParent;
    Ref<SceneObject> _completeParent;
    /// The frame that the animations scale.
    Ref<SceneObject> _journalParent;
    Ref<CanvasGroup> _completeCanvasGroup;
    Ref<Image> _activeIcon;
    Ref<Text> _activeTitle;
    /// The fill of the progress bar.
    Ref<Image> _activeSlider;
    Ref<Text> _activeSliderText;
    Ref<SceneObject> _findObject;
    Ref<SceneObject> _pointerObject;
    Ref<Image> _completeIcon;
    Ref<Text> _completeTitle;
    Ref<Button> _focusButton;
    Ref<JournalCollectablesView> _collectablesView;
    Ref<JournalTimerView> _timerView;
    Ref<AppendCollectablesBehaviour> _appendCollectablesBehaviour;

    Service<IAssetsService> _assetsService;
    Service<ICollectablesService> _collectablesService;
    Service<IRenderService> _renderService;
    Service<IMultiChannelAudioService> _audioService;
    Service<IVirtualTimeService> _timeService;
    Service<ICollectablesCacheService> _cacheService;
    Service<IExpeditionsService> _expeditionsService;

    Subscription _timeoutDisposable;
    Shared<Journal> _latestJournal;
    /// The quest that was focused last.
    Shared<QuestValue> _latestQuest;
    /// Of the pending automatic focus and its pointer, which a completed quest no longer needs.
    CancellationSource _source;
};

}  // namespace Borea
