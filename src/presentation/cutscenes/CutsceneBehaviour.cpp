/*
 * Reads a cutscene's fields and turns the end of its timeline into a task that the caller can
 * await.
 */
#include "presentation/cutscenes/CutsceneBehaviour.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

void CutsceneBehaviour::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field.Required("ids", _ids);
    field("director", _director);
    field("camera", _camera);
    field("audioDelay", _audioDelay);
    field("audioTrackType", _audioTrackType);
}

Task<> CutsceneBehaviour::RenderAsync() {
    _director->Play();
    // The condition holds its own reference to the director, so it does not reach through `this`
    // while it waits.
    return WaitUntil([director = _director] { return !director->IsPlaying(); }, DestroyToken());
}

Task<> CutsceneBehaviour::RenderAsync(Ref<SceneObject> /*target*/) {
    return Task<>::Completed();
}

}  // namespace Borea
