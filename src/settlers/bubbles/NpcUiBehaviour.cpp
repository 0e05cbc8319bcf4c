/*
 * Decides what hangs over a settler's head: a thought bubble, frost, a smile, the talk button or
 * one of the shaman's counters. Changes in the settler's record, the town's cold, the rope
 * conditions and the character's nearness all lead to OnNpcUpdated, which picks one Render method
 * by state and priority. Those methods mostly end in Show, which sets bubble, frost and smile
 * together, while the talk button and the counters are hidden separately. Taps, finished talks and
 * reward claims go the other way, to the settler, the store, the camera or an overlay.
 */
#include "settlers/bubbles/NpcUiBehaviour.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/results/ExpeditionQuestRewardsOverlay.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionQuestExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcRules.h"
#include "settlers/bubbles/DialogBubbleView.h"
#include "settlers/bubbles/NpcCounterQuestView.h"
#include "settlers/bubbles/NpcCounterView.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "ui/widgets/UiPositionBehaviour.h"

namespace Borea {

namespace {

/// The panels are sorted upwards from here, all below the HUD.
constexpr int SortingOrderResetValue = -100;
constexpr int SortingOrderMultiplier = 1;
constexpr double SmileDuration = 1.5;
const CutsceneId TakeChestCutscene{"take-chest"};
/// Of an amount that the character lacks, as the settler counter shows the people still missing.
constexpr auto ShortColor = "#FF4E4E";

// One bonfire that is not active is enough to make the home town cold. A town without a bonfire
// record does not count as cold.
bool IsTownCold(const World& world) {
    return world.Locality == LocalityType::Home && Any(world.Buildings, [](const Shared<Building>& building) {
               return building->Type == BuildingType::Bonfire && building->State != BuildingState::Active;
           });
}

}  // namespace

void NpcUiBehaviour::Describe(Fields& field) {
    field("movement", _movementBehaviour);
    field("canvas", _canvas);
    field("canvasGroup", _canvasGroup);
    field("pivot", _uiPivotTransform);
    field("position", _uiPositionBehaviour);
    field.Required("bubble", _bubbleLayout);
    field("bubbleIcon", _bubbleIcon);
    field("bubbleText", _bubbleText);
    field("bubbleButton", _bubbleButton);
    field.Required("frost", _frozenLayout);
    field.Required("smile", _smileLayout);
    field("smiles", _smileViews);
    field("dialogView", _dialogView);
    field.Required("counter", _counterLayout);
    field("counterView", _npcCounterView);
    field.Required("quest", _questLayout);
    field("questView", _npcCounterQuestView);
    field.Inject("_assetsService", _assetsService);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_audioService", _audioService);
    field.Inject("_cutscenesService", _cutscenesService);
    field.Inject("_renderService", _renderService);
}

void NpcUiBehaviour::OnInjectComplete() {
    User().UpdateListener().Subscribe(this, [this](const Shared<IReadOnlyUser>& user) {
        // The panels are made transparent, not inactive, so their state keeps being updated while
        // the HUD is off.
        _canvasGroup->SetAlpha(user->Properties<Properties>()->HudEnabled ? 1 : 0);
    });
}

void NpcUiBehaviour::Initialize(NpcBehaviour& npc) {
    // Id, type and owner are stored before the base Initialize, because the observers set up in
    // OnInitialized read them.
    _id = npc.Id();
    _type = npc.Type();
    _npc = Ref<NpcBehaviour>{npc};
    StoreBehaviour::Initialize(npc.AsStore());
}

void NpcUiBehaviour::OnInitialized() {
    _uiPositionBehaviour->SetTarget(_uiPivotTransform);
    Observe([this](const World& world) { return world.FindNpc(_id); }).Subscribe(this, &NpcUiBehaviour::OnNpcUpdated);
    // A settler's own record does not change when the bonfire goes out, so the frost needs an
    // observer of its own.
    Observe(&IsTownCold).Subscribe(this, &NpcUiBehaviour::OnNpcUpdated);
    // What one in the ice asks for changes with the pickaxe, the goods carried and the rope.
    Observe([this](const World& world) {
        return RopeWaitOf(world, *Params().Current<ParamsWrapper>(), _type, _npc->RequiredPickaxeLevel());
    }).Subscribe(this, &NpcUiBehaviour::OnNpcUpdated);
    _bubbleButton->ClickListener().Subscribe(this, &NpcUiBehaviour::OnThoughtTapped);
    _dialogView->DialogFinishedListener().Subscribe(this, &NpcUiBehaviour::OnDialogFinished);
    _npcCounterQuestView->TakeListener().Subscribe(this, &NpcUiBehaviour::OnTakeQuestRewards);
}

Observable<bool> NpcUiBehaviour::TalkEngagedListener() const {
    return _dialogView->EngagedListener();
}

void NpcUiBehaviour::OnCharacterEnter(bool hasCharacter) {
    // The flag gates most wishes, the talk and the counters, so entering and leaving both redraw
    // at once.
    _hasCharacter = hasCharacter;
    OnNpcUpdated();
}

void NpcUiBehaviour::RefreshSortingOrder(int positionOrderIndex) {
    // A moving settler stays at the base order: index 7 gives -93 when standing and -100 when
    // moving.
    const int order = _movementBehaviour->Moving() ? 0 : positionOrderIndex * SortingOrderMultiplier;
    _canvas->SetSortingOrder(SortingOrderResetValue + order);
}

void NpcUiBehaviour::OnNpcUpdated() {
    const Shared<Npc> npc = Record();
    // While a smile plays, redraws are skipped, because Show would hide it.
    if (!npc || _isBusy) return;
    // A settler whom the quest line sends the player to talk with does so even while hungry, lest the line wait on
    // food.
    if (npc->Order && !(npc->State >= NpcState::Idle && ShouldShowDialogView())) return RenderHungry(*npc);

    // These four states come before talk, housing and counters, so a captive or newly delivered
    // settler shows none of those.
    switch (npc->State) {
        case NpcState::Locked: return RenderLocked();
        case NpcState::Frozen: return RenderFrozen();
        case NpcState::Roped: return RenderRoped();
        case NpcState::Delivered: return RenderDelivered();
        default: break;
    }

    // The order is the priority: talk, then a missing building, then the rescue quest, then the
    // people count. A shaman with both counters due shows the quest.
    if (ShouldShowDialogView()) return RenderDialog();
    if (BuildingIdOf(*npc).empty()) return RenderNoBuilding(*npc);
    if (ShouldShowQuestView(*npc)) return RenderQuestView();
    if (ShouldShowPeopleView(*npc)) return RenderPeopleView();
    RenderIdle(*npc);
}

void NpcUiBehaviour::RenderHungry(const Npc& npc) {
    // Requests whose amount is zero are passed over, and one wish is shown at a time. If none is
    // left, the settler looks idle even though the order still exists.
    const auto wanted = FirstOrDefault(npc.Order->Requests, [](const auto& request) { return request->Amount > 0; });
    if (!wanted) return RenderIdle(npc);
    HideTalkAndCounters();
    Show(CollectableThought(wanted->Type, wanted->Amount), false);
}

void NpcUiBehaviour::RenderLocked() {
    RenderCaptive(CollectableThought(CollectableType::GateWoodKey), false);
}

void NpcUiBehaviour::RenderFrozen() {
    RenderCaptive(IceThought(), true);
    // Has to follow RenderCaptive, since Show switches tapping off on every call.
    SetTappable(_hasCharacter);
}

void NpcUiBehaviour::SetTappable(bool isTappable) {
    _bubbleButton->SetInteractable(isTappable);
    // Any other time the bubble lets the touch through to the joystick.
    if (const auto face = _bubbleButton->Owner().GetComponent<Image>()) face->SetBlocks(isTappable);
}

// The ice too thick for the pickaxe shows the level that breaks it; then the rope shows its price, and while the
// character carries less, how much it carries in red before it.
NpcUiBehaviour::Thought NpcUiBehaviour::IceThought() const {
    const Shared<World> world = State();
    const auto params = Params().Current<ParamsWrapper>();
    const int level = _npc->RequiredPickaxeLevel();
    // The pickaxe is checked before the price, so the rope's cost stays hidden until the ice can
    // be broken.
    if (RopeWaitOf(*world, *params, _type, level) == RopeWait::Pickaxe) {
        return {_assetsService->ToolIcon(ToolType::Pickaxe, level), Format(Localization().GetString("lvl"), level)};
    }
    // Only the first required collectable is shown; a settler with no price gets the plain rope
    // icon.
    const auto price = FirstOrDefault(NpcEntryOf(*params, _type).RequiredCollectables);
    if (!price) return CollectableThought(CollectableType::Rope);
    // With a price of 5, holding 2 shows 2/5 with the 2 in red, and holding 5 or more shows just
    // 5.
    const int held = CompositeCollectable{InventorySafe(*world, InventoryType::Character)}.Safe(price->Type);
    return {_collectablesService->FindSprite(price->Type),
            held < price->Amount ? Format("<color={0}>{1}</color>/{2}", ShortColor, held, price->Amount)
                                 : Format("{0}", price->Amount)};
}

// The camera shows where what is missing comes from; with nothing missing the rope is tied at once.
void NpcUiBehaviour::OnThoughtTapped() {
    const Shared<Npc> npc = Record();
    // The tap is checked against the current record, which may have moved on since the bubble was
    // drawn.
    if (!npc || npc->State != NpcState::Frozen || !_hasCharacter) return;
    const Shared<World> world = State();
    const auto params = Params().Current<ParamsWrapper>();
    FocusTarget shown;
    // The same rule that chose the thought is evaluated again here, so the camera goes to what is
    // missing at the moment of the tap.
    switch (RopeWaitOf(*world, *params, _type, _npc->RequiredPickaxeLevel())) {
        case RopeWait::Pickaxe: shown = AsRenderObject(ToolType::Pickaxe, world); break;
        case RopeWait::Price: {
            const auto price = FirstOrDefault(NpcEntryOf(*params, _type).RequiredCollectables);
            // Without a price the target stays empty, and the check below then leaves the camera
            // where it is.
            shown = price ? AsRenderObject(price->Type, world, *params) : FocusTarget{};
            break;
        }
        case RopeWait::Rope:
            shown = {ConfiguredBuildingId(*params, BuildingType::Bonfire), ObjectType::Building};
            break;
        // Returns directly, so offering the rope moves no camera.
        case RopeWait::Nothing: return _npc->OfferRope();
    }
    if (shown.Type != ObjectType::None && !shown.Id.empty()) _renderService->FocusAsync(shown.Id, shown.Type).Forget();
}

void NpcUiBehaviour::RenderRoped() {
    // Level 0 keeps the level text away, leaving the bonfire icon alone.
    RenderCaptive(BuildingThought(BuildingType::Bonfire, 0), true);
}

void NpcUiBehaviour::RenderCaptive(const Thought& wish, bool isInIce) {
    HideTalkAndCounters();
    // Frost and wish exclude each other: up close the wish replaces the frost, because ShowAloud
    // passes no frost. From afar the bubble goes, and frost remains only for those in the ice.
    _hasCharacter ? ShowAloud(wish) : Show({}, isInIce);
}

void NpcUiBehaviour::RenderDelivered() {
    const Shared<World> world = State();
    // A delivered settler has a wish only when the bonfire is full, and shows it only to a
    // character nearby.
    if (!_hasCharacter || BonfireHasRoom(*world, *Params().Current<ParamsWrapper>())) return Show({}, false);
    const int level = OrBlank(FirstBuildingOfType(*world, BuildingType::Bonfire)).Level;
    // The wish names the next level: a full bonfire at level 1 asks for level 2.
    ShowAloud(BuildingThought(BuildingType::Bonfire, level + 1));
}

bool NpcUiBehaviour::ShouldShowDialogView() const {
    const Shared<Journal> journal = State()->Journal;
    // The journal is dereferenced only after TalkQuestActive has returned true, so that function
    // must return false for a null journal. Keep this order.
    return _hasCharacter && TalkQuestActive(journal, *Params().Current<ParamsWrapper>(), _id) &&
           journal->State != JournalState::Complete;
}

void NpcUiBehaviour::RenderDialog() {
    Show({}, false);
    HideCounters();
    // Render marks the button as shown, so the check must come first for the sound to play once
    // per appearance and not on each redraw.
    if (!_dialogView->IsShown()) _audioService->PlayTrack(AudioTrackType::TalkButtonAppear);
    _dialogView->Render(State()->Journal->ActiveQuestId);
}

void NpcUiBehaviour::RenderNoBuilding(const Npc& npc) {
    // Without the character nearby a homeless settler looks idle; the wish for a building appears
    // on approach.
    if (!_hasCharacter) return RenderIdle(npc);
    const auto params = Params().Current<ParamsWrapper>();
    const BuildingType wanted = NpcEntryOf(*params, npc.Type).BuildingType;
    // Some types may name no building, and they show an empty bubble instead of an icon for
    // nothing.
    if (wanted == BuildingType::None) return Show({}, false);
    Show(BuildingThought(wanted, RequiredBuildingLevel(*State(), *params, wanted)), false);
}

bool NpcUiBehaviour::ShouldShowQuestView(const Npc& npc) const {
    return IsShamanVisited(npc) && OpenRescueQuest();
}

bool NpcUiBehaviour::ShouldShowPeopleView(const Npc& npc) const {
    return IsShamanVisited(npc) && OrBlank(User().Latest()->Properties<Properties>()->ParamsIndex).PeopleCountEnabled;
}

bool NpcUiBehaviour::IsShamanVisited(const Npc& npc) const {
    // Both counters hang on the shaman alone, in the home town, and only while the character is
    // near.
    return _hasCharacter && npc.Type == NpcType::Shaman && State()->Locality == LocalityType::Home;
}

// A rescue without rewards is the quest line's, which ends it: the shaman holds no chest for it.
Shared<ExpeditionQuestIndex> NpcUiBehaviour::OpenRescueQuest() const {
    // Quests of all expeditions are flattened into one list, and the first one that is open and
    // rewarding is used, so the list order decides which is offered.
    const auto quests = FlatMap(User().Latest()->Properties<Properties>()->Expeditions, &ExpeditionIndex::Quests);
    return FirstOrDefault(quests, [this](const Shared<ExpeditionQuestIndex>& quest) {
        const Shared<ExpeditionQuest> value = RescueQuestValue(quest->Id);
        return quest->Type == ExpeditionQuestType::Resque && !quest->Completed && value && HasRewards(*value);
    });
}

Shared<ExpeditionQuest> NpcUiBehaviour::RescueQuestValue(const std::string& id) const {
    // The id links the player's progress to the quest's definition. The result can be null, and
    // callers check for it.
    return FirstOrDefault(OrBlank(Params().Current<ParamsWrapper>()->Expeditions).Quests, HasId(id));
}

void NpcUiBehaviour::RenderQuestView() {
    const Shared<ExpeditionQuestIndex> quest = OpenRescueQuest();
    // The quest is looked up again because the reward flow also calls this, when none may be left.
    // A null quest hides the panel, and the return below then keeps it from being dereferenced.
    _questLayout.SetActive(quest && !_dialogView->IsShown());
    if (!_questLayout.IsShown()) return;
    _npcCounterQuestView->Render(quest, RescueQuestValue(quest->Id));
}

void NpcUiBehaviour::RenderPeopleView() {
    const int current = AvailableNpcCount(*State());
    const int goal = Params().Current<ParamsWrapper>()->Values->Default->ShamanSaveNpcCount;
    // The counter disappears once the goal is reached: with a goal of 10 it shows at 9 and is gone
    // at 10. It also gives way to the talk button.
    _counterLayout.SetActive(current < goal && !_dialogView->IsShown());
    if (_counterLayout.IsShown()) _npcCounterView->Render(current, goal);
}

void NpcUiBehaviour::RenderIdle(const Npc& npc) {
    HideTalkAndCounters();
    // A healthy settler shows frost or nothing; a sick one shows its sickness and no frost, even
    // in a cold town.
    if (npc.Sick == SickType::None) return Show({}, IsTownCold(*State()));
    Show(Thought{_assetsService->NpcSickIcon(npc.Sick)}, false);
}

NpcUiBehaviour::Thought NpcUiBehaviour::CollectableThought(CollectableType type, int count) const {
    // A count of 3 is written as 3, while zero leaves the icon alone.
    return {_collectablesService->FindSprite(type), count > 0 ? Format("{0}", count) : ""};
}

NpcUiBehaviour::Thought NpcUiBehaviour::BuildingThought(BuildingType type, int level) const {
    // The level is written from 2 upwards; levels 0 and 1 show only the icon.
    return {_assetsService->BuildingIcon(type, level), level > 1 ? Format(Localization().GetString("lvl"), level) : ""};
}

void NpcUiBehaviour::Show(const std::optional<Thought>& thought, bool isFrosty) {
    // Each redraw starts untappable, so a bubble that should react must be enabled after this
    // call.
    SetTappable(false);
    // An empty thought leaves the old icon and text in place, so the bubble keeps its content
    // while it bounces out.
    if (thought) {
        _bubbleIcon->SetSprite(thought->Icon);
        _bubbleText->SetText(thought->Text);
        _bubbleText->Owner().SetActive(!thought->Text.empty());
    }
    _bubbleLayout.SetActive(thought.has_value());
    _frozenLayout.SetActive(isFrosty);
    _smileLayout.SetActive(false);
}

void NpcUiBehaviour::ShowAloud(const Thought& thought) {
    // Asked before Show, which marks the bubble as shown, so a redraw of a visible bubble stays
    // silent.
    if (!_bubbleLayout.IsShown()) _audioService->PlayTrack(AudioTrackType::NpcThoughtsAppear);
    Show(thought, false);
}

void NpcUiBehaviour::HideCounters() {
    _counterLayout.SetActive(false);
    _questLayout.SetActive(false);
}

void NpcUiBehaviour::HideTalkAndCounters() {
    // Going through Hide also reports the end of the engagement, unless a talk is still running.
    _dialogView->Hide();
    HideCounters();
}

void NpcUiBehaviour::OnDialogFinished() {
    Dispatch(TalkCompleted{_id});
}

Task<> NpcUiBehaviour::ShowSmileAsync() {
    Show({}, false);
    // Without smile views the bubble is merely cleared, and the busy flag is never set.
    if (_smileViews.empty()) co_return;

    // Blocks OnNpcUpdated for the 1.5 seconds of the smile, which store changes could otherwise
    // cut short.
    _isBusy = true;
    const Ref<SceneObject> chosen = PickRandom(_smileViews);
    // One view is switched on and the others off, which also clears the choice of an earlier
    // smile.
    for (const Ref<SceneObject>& smile : _smileViews) smile->SetActive(smile == chosen);
    _smileLayout.SetActive(true);
    co_await Delay(SmileDuration, DestroyToken());
    _smileLayout.SetActive(false);
    _isBusy = false;
}

// The quest is held by value, because the coroutine still uses it after waiting for the cutscene.
Task<> NpcUiBehaviour::OnTakeQuestRewards(Shared<ExpeditionQuest> quest) {
    if (!quest || !HasRewards(*quest)) {
        // A claim that has nothing to give redraws the panel, so that it matches the current quest
        // again.
        RenderQuestView();
        co_return Logger().Warning(Format("[Npc]: No rewards to take for the quest {0}", quest ? quest->Id : ""));
    }
    co_await _cutscenesService->PlayAsync(TakeChestCutscene.Id(), false);
    const auto rewards = co_await Ui().OpenOverlayAsync<ExpeditionQuestRewardsOverlay>(quest, OpenType::Single);
    // Waits until the rewards overlay is closed. The redraw after it looks up the open quest
    // afresh, so the panel can move to another quest or disappear.
    co_await rewards->CloseListener().FirstAsync(DestroyToken());
    RenderQuestView();
}

}  // namespace Borea
