/*
 * Puts the character at the target point before the timeline plays, and gives the world store the
 * same position and rotation. Without a store neither happens, and only the timeline plays.
 */
#include "presentation/story/cutscenes/HorsesResqueCutsceneBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "model/actions/Actions.h"
#include "world/IWorldService.h"

namespace Borea {

void HorsesResqueCutsceneBehaviour::Describe(Fields& field) {
    CutsceneBehaviour::Describe(field);
    field("targetPoint", _targetPoint);
    field.Inject("_worldService", _worldService);
}

void HorsesResqueCutsceneBehaviour::OnInjectComplete() {
    // The character's own object carries the tag.
    _character = SceneObject::FindWithTag("Character");
}

Task<> HorsesResqueCutsceneBehaviour::RenderAsync() {
    if (const WorldStore store = _worldService->LatestInflateUnsafe()) {
        _character->SetPosition(_targetPoint->Position());
        _character->SetRotation(_targetPoint->Rotation());
        // Moving the scene object alone would leave the store with the old position, so both are
        // changed together.
        store->Dispatch(PositionUpdated{AsPoint3(_targetPoint->Position()), AsQuat(_targetPoint->Rotation())});
    }
    co_await CutsceneBehaviour::RenderAsync();
}

}  // namespace Borea
