/*
 * Places a settler at the waypoint that matches the progress of the quest line. Each change of the
 * active quest picks the waypoint again, hides the settler if there is none, and otherwise moves
 * it at once with a puff before and after.
 */
#include "settlers/scripts/NpcQuestsMoveBehaviour.h"

#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/views/Puff.h"

namespace Borea {

namespace {

/// A waypoint nearer than this moves nobody.
constexpr float MintTrackDistance = 0.5f;

}  // namespace

void NpcQuestsMoveBehaviour::WaypointData::Describe(Fields& field) {
    field.Required("questId", QuestId);
    field("waypoint", Waypoint);
}

void NpcQuestsMoveBehaviour::Describe(Fields& field) {
    field("puffVfx", _puffVfx);
    field("waypoints", _waypointsData);
}

void NpcQuestsMoveBehaviour::OnInitialized() {
    ObserveActiveQuest().Subscribe(this, &NpcQuestsMoveBehaviour::OnQuestUpdated);
}

void NpcQuestsMoveBehaviour::OnQuestUpdated() {
    const auto isReached = [this](const WaypointData& data) { return IsQuestCompleted(data.QuestId); };
    // The last reached entry in the list wins, so entries belong in quest order. If none is
    // reached, the default entry has no waypoint.
    const Ref<SceneObject> waypoint = LastOrDefault(_waypointsData, isReached).Waypoint;
    NpcBehaviour()->Owner().SetActive(bool(waypoint));
    if (!waypoint || Distance(waypoint->Position(), Owner().Position()) < MintTrackDistance) return;

    Puff();
    NpcBehaviour()->MoveToImmediately(*waypoint);
    Puff();
}

bool NpcQuestsMoveBehaviour::IsQuestCompleted(const std::string& questId) const {
    const std::string activeId = OrBlank(State()->Journal).ActiveQuestId;
    const List<QuestValue> quests = OrBlank(Params().Current<ParamsWrapper>()->Progress).Quests;
    // The active quest itself counts as reached. With quests a, b, c and b active, a (1 >= 0) and
    // b (1 >= 1) pass but c (1 >= 2) does not. No active quest means that all are reached.
    return activeId.empty() || FindIndex(quests, HasId(activeId)) >= FindIndex(quests, HasId(questId));
}

void NpcQuestsMoveBehaviour::Puff() const {
    LeavePuff(*_puffVfx.Instantiate<ParticleSystem>(Owner()));
}

}  // namespace Borea
