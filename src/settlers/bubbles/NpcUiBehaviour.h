#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "model/buildings/BuildingType.h"
#include "model/settlers/NpcType.h"
#include "settlers/NpcStoreBehaviour.h"
#include "settlers/bubbles/BouncingElement.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class DialogBubbleView;
class IAssetsService;
class ICollectablesService;
class ICutscenesService;
class IRenderService;
class NpcBehaviour;
class NpcCounterQuestView;
class NpcCounterView;
class NpcMovementBehaviour;
class UiPositionBehaviour;
struct ExpeditionQuest;
struct ExpeditionQuestIndex;

/// The panel over a settler's head. It shows the most urgent of the things that the settler has on its mind.
class NpcUiBehaviour final : public NpcStoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(NpcBehaviour& npc);

    void OnCharacterEnter(bool hasCharacter);
    /// The panels of those who walk go behind all others.
    void RefreshSortingOrder(int positionOrderIndex);
    /// Smiles for a moment, during which the panel shows nothing else.
    void ShowSmile() { ShowSmileAsync().Forget(); }
    /// Whether the settler's talk button is up or its talk goes on, on each change.
    Observable<bool> TalkEngagedListener() const;

private:
    /// What the bubble holds.
    struct Thought {
        Sprite Icon;
        /// Empty for none.
        std::string Text;
    };

    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnNpcUpdated();

    void RenderHungry(const Npc& npc);
    /// A captive tells what frees it while the character is near.
    void RenderLocked();
    /// Near one in the ice, the bubble asks for what it still waits for, and a tap on it answers as far as it can.
    void RenderFrozen();
    void RenderRoped();
    void RenderCaptive(const Thought& wish, bool isInIce);
    void RenderDelivered();
    void RenderDialog();
    void RenderNoBuilding(const Npc& npc);
    void RenderQuestView();
    void RenderPeopleView();
    void RenderIdle(const Npc& npc);

    bool ShouldShowDialogView() const;
    /// The shaman counts the open rescue quests and the people of the town for a visitor.
    bool ShouldShowQuestView(const Npc& npc) const;
    bool ShouldShowPeopleView(const Npc& npc) const;
    bool IsShamanVisited(const Npc& npc) const;
    Shared<ExpeditionQuestIndex> OpenRescueQuest() const;
    Shared<ExpeditionQuest> RescueQuestValue(const std::string& id) const;

    Thought IceThought() const;
    void OnThoughtTapped();
    void SetTappable(bool isTappable);
    Thought CollectableThought(CollectableType type, int count = 0) const;
    Thought BuildingThought(BuildingType type, int level) const;
    /// Shows the thought or else no bubble, the frost mark or not, and no smile.
    void Show(const std::optional<Thought>& thought, bool isFrosty);
    /// With a sound, unless the bubble is up already.
    void ShowAloud(const Thought& thought);
    void HideCounters();
    void HideTalkAndCounters();

    void OnDialogFinished();
    Task<> ShowSmileAsync();
    Task<> OnTakeQuestRewards(Shared<ExpeditionQuest> quest);

    Ref<NpcMovementBehaviour> _movementBehaviour;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _uiPivotTransform;
    Ref<UiPositionBehaviour> _uiPositionBehaviour;
    BouncingElement _bubbleLayout, _frozenLayout, _smileLayout, _counterLayout, _questLayout;
    Ref<Image> _bubbleIcon;
    Ref<Text> _bubbleText;
    /// Answers the bubble of one in the ice.
    Ref<Button> _bubbleButton;
    Ref<DialogBubbleView> _dialogView;
    Ref<NpcCounterView> _npcCounterView;
    Ref<NpcCounterQuestView> _npcCounterQuestView;
    std::vector<Ref<SceneObject>> _smileViews;
    Service<IAssetsService> _assetsService;
    Service<ICollectablesService> _collectablesService;
    Service<IMultiChannelAudioService> _audioService;
    Service<ICutscenesService> _cutscenesService;
    Service<IRenderService> _renderService;

    Ref<NpcBehaviour> _npc;
    NpcType _type = NpcType::None;

    /// While the smile plays.
    bool _isBusy = false;
    bool _hasCharacter = false;
};

}  // namespace Borea
