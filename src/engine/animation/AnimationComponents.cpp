/*
 * Adds the animator, timeline and camera component types to the registry in one call, so a new
 * component of this area belongs in the same list.
 */
#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/cameras/CameraDriver.h"
#include "engine/animation/cameras/StateDrivenCamera.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    registry.Add<Animator, TimelinePlayer, VirtualCamera, StateDrivenCamera, CameraDriver>();
}

}  // namespace Engine
