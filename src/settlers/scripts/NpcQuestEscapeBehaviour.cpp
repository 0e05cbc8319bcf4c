/*
 * Drives a settler's presence from the journal. Each change of the active quest or of the
 * journal's state runs the same check, which shows or hides the settler, adjusts its stored state
 * and, when an escape is due, starts a timer. The record is looked up afresh for each step and
 * changed by dispatching a rebuilt copy.
 */
#include "settlers/scripts/NpcQuestEscapeBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/SettlerActions.h"
#include "model/common/RecordChanges.h"
#include "model/quests/JournalQuery.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcRules.h"
#include "world/markers/MarkerBehaviour.h"

namespace Borea {

void NpcQuestEscapeBehaviour::Describe(Fields& field) {
    field("appearQuestId", _appearQuestId);
    field("escapeQuestId", _escapeQuestId);
    field("escapeOnCompletedQuestState", _escapeOnCompletedQuestState);
    field("buildingEscapeId", _buildingEscapeId);
    field("escapeWhenAllQuestsCompleted", _escapeWhenAllQuestsCompleted);
    field("escapeDelay", _escapeDelay);
}

void NpcQuestEscapeBehaviour::OnInitialized() {
    ObserveActiveQuest().Subscribe(this, &NpcQuestEscapeBehaviour::OnQuestUpdated);
    // The state is watched as well as the id, because a quest can turn Complete while it is still
    // the active one.
    Observe([](const World& world) {
        return OrBlank(world.Journal).State;
    }).Subscribe(this, &NpcQuestEscapeBehaviour::OnQuestUpdated);
}

void NpcQuestEscapeBehaviour::OnQuestUpdated() {
    const bool hasAppeared = IsDone(_appearQuestId);
    NpcBehaviour()->Owner().SetActive(hasAppeared);
    // While the appear quest is still active, the record already takes the state that the marker
    // asks for.
    if (!_appearQuestId.empty() && _appearQuestId == OrBlank(State()->Journal).ActiveQuestId) SetAppearState();
    if (hasAppeared) Unlock();

    if (!ShouldEscape()) return;
    // A further update during the delay restarts the countdown, so one escape at most is pending.
    _pendingEscape.Dispose();
    _pendingEscape = Timer(_escapeDelay).Subscribe(this, &NpcQuestEscapeBehaviour::Escape);
}

bool NpcQuestEscapeBehaviour::IsDone(const std::string& questId) const {
    return IsQuestCompleted(State()->Journal, Params().Current<ParamsWrapper>(), questId);
}

bool NpcQuestEscapeBehaviour::ShouldEscape() const {
    const Journal journal = OrBlank(State()->Journal);
    if (_escapeWhenAllQuestsCompleted && journal.ActiveQuestId.empty()) return true;
    if (_escapeQuestId.empty()) return false;
    // With the flag set, the settler leaves as soon as the escape quest is active and Complete.
    // Without it, the quest has to count as done first.
    const bool isBeingCompleted = journal.ActiveQuestId == _escapeQuestId && journal.State == JournalState::Complete;
    return IsDone(_escapeQuestId) || (_escapeOnCompletedQuestState && isBeingCompleted);
}

Shared<Npc> NpcQuestEscapeBehaviour::FindRecord() const {
    // Of several settlers of one type, the first in the list is used.
    return FirstOrDefault(State()->Npc, Where(&Npc::Type, NpcBehaviour()->Type()));
}

void NpcQuestEscapeBehaviour::SetState(const Npc& npc, NpcState state) {
    Npc::Builder next{npc};
    next.State = state;
    // The record also moves to the world's current locality, whatever it held before.
    next.Locality = State()->Locality;
    Dispatch(NpcUpdated{next.Build()});
}

void NpcQuestEscapeBehaviour::SetAppearState() {
    const auto marker = Owner().GetComponent<MarkerBehaviour>();
    const Shared<Npc> npc = FindRecord();
    if (marker && npc && npc->State != marker->NpcState()) SetState(*npc, marker->NpcState());
}

void NpcQuestEscapeBehaviour::Unlock() {
    const Shared<Npc> npc = FindRecord();
    // Only a frozen settler is changed, so later updates leave other states alone.
    if (npc && npc->State == NpcState::Frozen) SetState(*npc, NpcState::Idle);
}

void NpcQuestEscapeBehaviour::Escape() {
    const Shared<Npc> npc = FindRecord();
    // The record may have changed during the delay, and one that is Destroyed by now is not sent
    // away.
    if (!npc || npc->State == NpcState::Destroyed) return;
    Npc::Builder next{*npc};
    SendAway(next, _buildingEscapeId);
    Dispatch(NpcUpdated{next.Build()});
}

}  // namespace Borea
