/*
 * Carries what the blockers share: making an id, adding sinks to the store, and noticing that one
 * has been completed. A blocker's sinks are tied to it only by the prefix `SinkId()`, so the id
 * must be settled before a derived class subscribes or adds sinks.
 */
#include "objects/blockers/BlockerBehaviour.h"

#include "base/Format.h"
#include "base/Guid.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/params/IParamsService.h"
#include "model/actions/ObjectActions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/audio/InGameAudioConfig.h"

namespace Borea {

void BlockerBehaviour::Describe(Fields& field) {
    field.Required("type", _type);
    field("sinkTarget", _sinkTarget);
    field.Inject("_audioService", _audioService);
}

void BlockerBehaviour::MakeNewId() {
    // A new Guid each time keeps sinks stored under an earlier id from matching this blocker's
    // prefix.
    _id = Format("{0}-{1}", _type, Guid::NewGuid().ToString());
}

void BlockerBehaviour::AddSink(std::string id, const SceneObject& point) {
    // There may be no entry for this type, which is why `Required` is read through `OrBlank`
    // below.
    const auto value =
        FirstOrDefault(Params().Current<ParamsWrapper>()->Sinks->Blockers, Where(&BlockerValue::Type, _type));
    Dispatch(SinkAdded{Share(Sink{.Id = std::move(id),
                                  .Type = SinkType::Default,
                                  .Locality = State()->Locality,
                                  .Unlocked = true,
                                  .Hidden = true,
                                  .TitleKey = _titleKey,
                                  .Position = AsPoint3(point.Position()),
                                  .TargetPosition = AsPoint3(_sinkTarget->Position()),
                                  .Required = OrBlank(value).Required})});
}

Observable<> BlockerBehaviour::CompletionListener() {
    // The prefix is copied at this moment; a later change of `_id` would not reach the listener.
    const auto isCompleted = [sinkId = SinkId()](const Shared<Sink>& sink) {
        return sink->Completed && sink->Id.starts_with(sinkId);
    };
    return Observe(&World::Sinks)
        .Where([this, isCompleted](const List<Sink>& sinks) {
            // The exchange runs only when a sink is completed. It returns the old flag, so the
            // first time gives false and passes, and every later time gives true and is stopped.
            return Any(sinks, isCompleted) && !std::exchange(_unblocked, true);
        })
        .Select([](const List<Sink>&) { return Unit{}; });
}

void BlockerBehaviour::ReportUnblocked() {
    Dispatch(BlockerUnblocked{_type});
}

void BlockerBehaviour::PlayVariantOf(InGameAudioType sound, const Ref<SceneObject>& followTarget) const {
    Sounds().PlayTrack(Sounds().InGameAudioConfig().World().GetRandomTrack(sound), followTarget);
}

}  // namespace Borea
