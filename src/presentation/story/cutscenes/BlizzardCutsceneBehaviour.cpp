/*
 * Answers one named animation event by dispatching a story event to the world's store. The lookup
 * goes from this cutscene's ids to its entry in the params, then to the quest which that entry
 * follows, and last to an event tied to the same quest. A gap at any point means that nothing is
 * dispatched.
 */
#include "presentation/story/cutscenes/BlizzardCutsceneBehaviour.h"

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "world/IWorldService.h"

namespace Borea {

void BlizzardCutsceneBehaviour::Describe(Fields& field) {
    CutsceneBehaviour::Describe(field);
    field.Inject("_worldService", _worldService);
}

void BlizzardCutsceneBehaviour::OnAnimationEvent(std::string_view name) {
    if (name == "OnFireDisable") OnFireDisable();
}

void BlizzardCutsceneBehaviour::OnFireDisable() {
    const WorldStore store = _worldService->LatestInflateUnsafe();
    const Shared<ProgressWrapper> progress = Params().Current<ParamsWrapper>()->Progress;
    if (!store || !progress) return;

    const auto cutscene =
        FirstOrDefault(progress->Cutscenes, [this](const auto& value) { return Contains(Ids(), value->Id); });
    if (!cutscene) return;
    // Cutscene and event are joined only by the quest: if the cutscene follows "q7", the first
    // event that also follows "q7" is applied.
    const auto event = FirstOrDefault(progress->Events, Where(&EventValue::AfterQuestId, cutscene->AfterQuestId));
    if (event) store->Dispatch(EventApplied{event});
}

}  // namespace Borea
