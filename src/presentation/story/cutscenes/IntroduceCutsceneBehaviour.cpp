/*
 * Aims a camera and effects at the given object, then plays the timeline and waits out its length.
 */
#include "presentation/story/cutscenes/IntroduceCutsceneBehaviour.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

void IntroduceCutsceneBehaviour::Describe(Fields& field) {
    CutsceneBehaviour::Describe(field);
    field("virtualCamera", _virtualCamera);
    field("effects", _effects);
}

Task<> IntroduceCutsceneBehaviour::RenderAsync(Ref<SceneObject> target) {
    _virtualCamera->SetFollow(target);
    _virtualCamera->SetLookAt(target);
    // The effects are placed once, while the camera is given the object itself to follow.
    _effects->SetPosition(target->Position());
    Director().Play();
    // The token breaks off the wait if this component is destroyed first.
    co_await RealDelay(Director().Duration(), DestroyToken());
}

}  // namespace Borea
