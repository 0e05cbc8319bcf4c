/*
 * Applies the consequences of quest progress to the rest of the game: expeditions, signs,
 * cutscenes, boosters, hunger, sinks, buildings and popups. Methods given a quest id compare it
 * with ids in the current params, then dispatch to the store or await a service, so they act only
 * in the call made for that very quest. Those given the journal (boosters, hunger, rescues) ask
 * instead whether a quest is completed, so a later call can catch up, and they check the present
 * state first to avoid repeating themselves. State is read again after dispatches and awaits,
 * because both may change it.
 */
#include "activities/collections/CollectionsTutorialOverlay.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/ads/IAdsService.h"
#include "framework/overlays/IUiService.h"
#include "framework/velora/IVeloraService.h"
#include "model/actions/Actions.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/ProgressEvents.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionQuestExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/SinkValueExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "presentation/story/HungerTutorialOverlay.h"
#include "quests/director/JournalBehaviour.h"
#include "world/IExpeditionsService.h"
#include "world/boosters/IBoosterService.h"
#include "world/markers/MarkerBehaviour.h"
#include "world/markers/WorldMarkers.h"

namespace Borea {
namespace {

// The result refers into the params, so they must outlive its use: a temporary from
// CurrentParams() lasts to the end of the full expression, and longer use needs a named pointer.
// OrBlank covers absent values, so callers read blank settings instead of checking for null.
const BaseValuesWrapper& Tuning(const Shared<ParamsWrapper>& params) {
    return OrBlank(OrBlank(params->Values).Default);
}

}  // namespace

// The id is taken by value because a coroutine keeps its own copy of such a parameter across
// suspensions, while a reference could outlive the caller's string. The lambda below refers to
// that copy.
Task<> JournalBehaviour::TryUnlockExpeditionAsync(std::string questId) {
    const ExpeditionsWrapper config = OrBlank(CurrentParams()->Expeditions);
    // Held from before the loops, so the second loop judges by what was open on entry and not by
    // what the first loop has just opened.
    const List<ExpeditionIndex> opened = LatestProperties()->Expeditions;
    const auto isUnlockedNow = [&questId](const auto& entry) { return entry->UnlockQuestId == questId; };

    for (const auto& expedition : Filter(config.Values, isUnlockedNow)) {
        const auto levels = Filter(config.Levels, Where(&ExpeditionLevel::Locality, expedition->Locality));
        // An expedition without configured levels stays closed, since there would be no first
        // level to open with it.
        if (levels.empty()) continue;
        co_await _expeditionsService->UnlockAsync(expedition->Locality);
        // The entry level is the lowest one configured, not a fixed number: levels 3, 1 and 2 give
        // 1.
        co_await _expeditionsService->LevelUnlockAsync(expedition->Locality,
                                                       MinBy(levels, &ExpeditionLevel::Level)->Level);
    }
    for (const auto& level : Filter(config.Levels, isUnlockedNow)) {
        // A level can be tied to a quest of its own, so its locality may still be closed at this
        // point and has to be opened before the level.
        if (!Any(opened, Where(&ExpeditionIndex::Locality, level->Locality))) {
            co_await _expeditionsService->UnlockAsync(level->Locality);
        }
        co_await _expeditionsService->LevelUnlockAsync(level->Locality, level->Level);
    }
    for (const auto& quest : Filter(config.Quests, isUnlockedNow)) {
        co_await _expeditionsService->QuestUnlockAsync(quest->Id);
    }
}

Task<> JournalBehaviour::TryUnlockSignsAsync(std::string questId) {
    // Only the first sign tied to the quest is updated; further signs with the same quest id are
    // not looked at.
    const auto sign = FirstOrDefault(CurrentParams()->Progress->Signs, Where(&SignValue::UnlockQuestId, questId));
    if (sign) Dispatch(SignUpdated{sign->Id, true});
    co_return;
}

Task<> JournalBehaviour::TryRefreshExpeditionAsync(Shared<QuestValue> quest) {
    // Here the target value is the id of an expedition quest. If that one is already ready when
    // this is called, the trigger is completed at once instead of waiting for an event.
    if (!quest || quest->TargetValueType != TargetValueType::Expedition) co_return;
    if (_expeditionsService->IsQuestReady(quest->TargetValue)) Dispatch(TriggerCompleted{quest->TargetValue});
}

Task<> JournalBehaviour::TryPlayIntroduceCutsceneAsync(Shared<QuestValue> quest) {
    if (!quest || quest->ActionType != ActionType::Build) co_return;
    // For a build quest the target value is a building id. A building that is not in the params,
    // or not marked as introduced, plays nothing.
    const auto building = FirstOrDefault(OrBlank(CurrentParams()->Buildings).Values, HasId(quest->TargetValue));
    if (building && building->Introduced) co_await _cutscenesService->PlayIntroduceAsync(building->BuildingType);
}

Task<> JournalBehaviour::TryPlayBeforeCutsceneAsync(std::string questId) {
    const auto due = Filter(CurrentParams()->Progress->Cutscenes, Where(&CutsceneValue::BeforeQuestId, questId));
    // Awaited one by one, so several cutscenes tied to one quest play in config order and do not
    // overlap.
    for (const auto& cutscene : due) co_await ShowAsync(PlayCutsceneAsync(cutscene));
}

Task<> JournalBehaviour::TryPlayAfterCutsceneAsync(std::string questId) {
    const auto due = Filter(CurrentParams()->Progress->Cutscenes, Where(&CutsceneValue::AfterQuestId, questId));
    for (const auto& cutscene : due) co_await ShowAsync(PlayCutsceneAsync(cutscene));
}

Task<> JournalBehaviour::PlayCutsceneAsync(Shared<CutsceneValue> cutscene) {
    // The check is made when a cutscene's turn comes, against the latest properties, so one that
    // was marked as played in the meantime is skipped.
    if (Contains(LatestProperties()->PlayedCutscenes, cutscene->Id)) co_return;
    co_await _cutscenesService->PlayAsync(cutscene->Id, true);
}

Task<> JournalBehaviour::TryCompleteExpeditionAsync(std::string questId) {
    const List<ExpeditionQuest> quests = OrBlank(CurrentParams()->Expeditions).Quests;
    for (const auto& quest : quests) {
        // The target value is a journal quest id only for entries of type Quest, so the type has
        // to match before the ids are compared.
        if (quest->TargetType != ExpeditionQuestType::Quest || quest->TargetValue != questId) continue;
        co_await _expeditionsService->QuestCompleteAsync(quest->Id);
    }
    // Runs even if no entry matched, and reads the journal after the awaits above, so that rescues
    // are judged by the newest progress.
    co_await TryFinishRescuesAsync(State()->Journal);
}

// No settler holds a chest for such a rescue, so nothing else would end it, and an open rescue would stand before the
// later quests of its locality and show at the shaman as a chest with nothing in it.
Task<> JournalBehaviour::TryFinishRescuesAsync(Shared<Journal> journal) {
    const Shared<ParamsWrapper> params = CurrentParams();
    const List<QuestValue> line = OrBlank(params->Progress).Quests;
    const List<ExpeditionQuest> rescues = OrBlank(params->Expeditions).Quests;
    for (const auto& rescue : rescues) {
        // A rescue with rewards is left alone here; only one with nothing to hand out is closed
        // automatically.
        if (rescue->TargetType != ExpeditionQuestType::Resque || HasRewards(*rescue)) continue;
        if (!_expeditionsService->IsQuestReady(rescue->Id)) continue;
        const auto waiting = FirstOrDefault(line, [&](const Shared<QuestValue>& quest) {
            return quest->TargetValueType == TargetValueType::Expedition && quest->TargetValue == rescue->Id;
        });
        // The rescue is closed only once the journal quest that targets it is completed. A rescue
        // that no journal quest targets stays open.
        if (waiting && IsQuestCompleted(journal, params, waiting->Id)) {
            co_await _expeditionsService->QuestCompleteAsync(rescue->Id);
        }
    }
}

Task<> JournalBehaviour::TryApplyParamsAsync(Shared<Journal> journal) {
    TryEnableBoosters(journal);
    co_await ShowAsync(TryStartHungerAsync(journal));

    // The properties are copied after the overlay has been awaited. A copy taken earlier would
    // write back old values over whatever changed while it was open.
    Properties::Builder properties{*LatestProperties()};
    properties.ParamsIndex = WithEarnedFlags(properties.ParamsIndex, journal, CurrentParams());
    co_await User().UpdateAsync(properties.Build());
}

void JournalBehaviour::TryEnableBoosters(const Shared<Journal>& journal) {
    const Shared<ParamsWrapper> params = CurrentParams();
    for (const BoosterType type : {BoosterType::Powerful, BoosterType::Speed}) {
        const std::string questId = PlayerExtensions::AfterQuestId(OrBlank(params->Character).Boosters, type);
        // Since the test is whether the quest lies behind the player, not whether it has just
        // ended, a booster missed earlier is enabled on the next call. The Enabled check keeps it
        // from being set twice.
        if (!_boosterService->Enabled(type) && IsQuestCompleted(journal, params, questId)) {
            _boosterService->SetEnabled(type);
        }
    }
}

Task<> JournalBehaviour::TryStartHungerAsync(Shared<Journal> journal) {
    const Shared<ParamsWrapper> params = CurrentParams();
    const Shared<Hunger> hunger = State()->Hunger;
    if (!hunger || hunger->Enabled) co_return;
    if (!IsQuestCompleted(journal, params, Tuning(params).HungerEnableAfterQuest)) co_return;

    // The callback holds the store and the count by value, so it needs neither this object nor the
    // coroutine's locals when the overlay runs it.
    const auto startHunger = [store = AsStore(), count = Tuning(params).HungryNpcCount] {
        store->Dispatch(HungerAdded{count});
    };
    co_await Ui().OpenOverlayAsync<HungerTutorialOverlay>(startHunger, OpenType::Single);
}

Task<> JournalBehaviour::TryApplyEventAsync(std::string questId) {
    const auto event = FirstOrDefault(CurrentParams()->Progress->Events, Where(&EventValue::AfterQuestId, questId));
    if (event) Dispatch(EventApplied{event});
    co_return;
}

Task<> JournalBehaviour::TryApplySickAsync(std::string questId) {
    const List<SickValue> sicknesses = CurrentParams()->Progress->Sicks;
    for (const auto& sickness : sicknesses) {
        // Updates go out in config order. If one quest ends a sickness and starts another, the
        // ending entry has to come first in the list, or the empty update is sent last.
        if (sickness->StartsQuestId == questId) Dispatch(NpcSickUpdated{sickness->Id});
        if (sickness->EndsQuestId == questId) Dispatch(NpcSickUpdated{});
    }
    co_return;
}

Task<> JournalBehaviour::TryUnlockSinksAsync(Shared<QuestValue> quest) {
    if (!quest) co_return;
    const auto due = Filter(OrBlank(CurrentParams()->Sinks).Values, Where(&SinkValue::AfterQuestId, quest->Id));
    for (const auto& sink : due) {
        Dispatch(SinkUnlocked{sink->Id});
        // A sink the world already has only needs its building reported; one it lacks has to be
        // created from its marker.
        if (State()->FindSink(sink->Id)) {
            ReportUnlockedBuilding(*sink);
        } else {
            TryAddSink(sink);
        }
    }
}

void JournalBehaviour::ReportUnlockedBuilding(const SinkValue& sink) {
    const auto object = FirstOrDefault(sink.UnlockedObjects(), Where(&UnlockedObject::Type, ObjectType::Building));
    const Shared<Building> building = object ? State()->FindBuilding(object->Id) : nullptr;
    // Reported only while the building is still recorded as locked, so one that was opened before
    // sends no second event.
    if (building && building->State == BuildingState::Locked) Analytics().Event(BuildingUnlocked{building->Id});
}

void JournalBehaviour::TryAddSink(const Shared<SinkValue>& sink) {
    const Ref<MarkerBehaviour> marker =
        FirstOrDefault(Engine::Scenes::FindComponents<MarkerBehaviour>(Inactive::Include),
                       [&](const Ref<MarkerBehaviour>& candidate) { return candidate->SubjectId() == sink->Id; });
    if (!marker || !CanBeUnlocked(sink, *State())) return;

    const List<Collectable> required = sink->RequiredValues.Items();
    Dispatch(SinkAdded{With(SinkOf(*marker, State()->Locality, required), &Sink::Unlocked, true)});
}

void JournalBehaviour::TryUnlockBuildings(const std::string& questId) {
    const List<BuildingValue> values = OrBlank(CurrentParams()->Buildings).Values;
    for (const auto& value : values) {
        const auto change = FirstOrDefault(value->StateValues(), Where(&BuildingStateValue::QuestId, questId));
        if (!change) continue;
        // The world is asked again for each entry, because the dispatches in this loop change it.
        // A known building keeps its other fields and only its state is replaced.
        if (const Shared<Building> building = State()->FindBuilding(value->Id)) {
            Dispatch(BuildingUpdated{With(building, &Building::State, change->State)});
        } else {
            Dispatch(BuildingAdded{Share(Building{value->Id, value->BuildingType, change->State, 1})});
        }
    }
}

void JournalBehaviour::TryUnlockTrainRides(const std::string& questId) {
    if (questId == Tuning(CurrentParams()).TrainRidesEnableAfterQuest) Dispatch(TrainRidesUnlock{});
}

Task<> JournalBehaviour::TryShowOverlaysAsync(std::string questId) {
    if (questId != Tuning(CurrentParams()).ArchaeologicalHolesEnableAfterQuestId) co_return;
    co_await Ui().OpenOverlayAsync<CollectionsTutorialOverlay>(UnitRef::Default, OpenType::Single);
}

Task<> JournalBehaviour::TryRateUsAsync(int questIndex) {
    // The index is a lower bound, not an exact match: with a setting of 12, quest 11 returns and
    // 12 or any later one goes on. The service's own flag then keeps the popup from coming back.
    if (questIndex < Tuning(CurrentParams()).RateUsAfterIndex || _veloraService->IsRateAppPopupShown()) co_return;
    Logger().Debug("[Journal]: Velora.ShowRateAppPopup()");
    Ads().Banner(false);
    _veloraService->ShowRateAppPopup();
}

}  // namespace Borea
