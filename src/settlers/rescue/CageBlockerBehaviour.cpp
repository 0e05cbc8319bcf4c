/*
 * Ties a settler's release to the goods sink of the door. Naming the prisoner shuts the door and
 * starts a wait for the store; from then on, completion of the sink opens the door, rewrites the
 * settler's record and has its bubbles smile.
 */
#include "settlers/rescue/CageBlockerBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "model/actions/SettlerActions.h"
#include "model/world/World.h"
#include "presentation/render/IRenderService.h"
#include "settlers/bubbles/NpcUiBehaviour.h"

namespace Borea {

void CageBlockerBehaviour::Describe(Fields& field) {
    DoorBlockerBehaviour::Describe(field);
    field("id", _id);
    field("prisoner", _prisonerId);
    field("escapePoint", _escapePointId);
    field("npcPoint", _npcPoint);
    field.Inject("_renderService", _renderService);
}

void CageBlockerBehaviour::SetLockedNpc(std::string npcId) {
    const auto npc = Initialized() ? State()->FindNpc(npcId) : nullptr;
    // A settler without a record is accepted, as is one named before the store is bound. The first
    // id accepted is never replaced.
    if (!_lockedNpcId.empty() || (npc && npc->State != NpcState::Locked)) return;
    _lockedNpcId = std::move(npcId);
    Animate(LockKey);
    WatchSinkAsync().Forget();
}

void CageBlockerBehaviour::OnInitialized() {
    if (!_prisonerId.empty()) SetLockedNpc(_prisonerId);
}

Task<> CageBlockerBehaviour::WatchSinkAsync() {
    co_await WaitUntil([this] { return Initialized(); }, DestroyToken());
    CompletionListener().Subscribe(this, &CageBlockerBehaviour::OpenAsync);
    // A sink that is already stored is taken up as it stands.
    if (!State()->FindSink(SinkId())) AddDoorSink();
}

Task<> CageBlockerBehaviour::OpenAsync() {
    SwingOpen();
    const auto npc = State()->FindNpc(_lockedNpcId);
    if (!npc) co_return;

    Npc::Builder freed{*npc};
    freed.State = NpcState::Hidden;
    freed.Building = Share(BuildingIndex{.Id = _escapePointId, .Floor = 1});
    freed.NextLocationId = _escapePointId;
    Dispatch(NpcUpdated{freed.Build()});
    ReportUnblocked();

    // The record is changed before this wait, so the release holds even if no render object is
    // found.
    const Ref<IRenderObject> settler = co_await _renderService->FindAsync(_lockedNpcId, Borea::ObjectType::Npc);
    if (!settler) co_return;
    if (const auto bubbles = settler->Parent()->GetComponent<NpcUiBehaviour>()) bubbles->ShowSmile();
}

}  // namespace Borea
