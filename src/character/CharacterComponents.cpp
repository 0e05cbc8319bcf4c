/*
 * Registers the component types of the character with the scene's component registry. One function
 * makes all the calls, and each call takes its types as template arguments, which is why the
 * headers of the components are gathered here.
 */
#include "character/CharacterComponents.h"

#include "character/CameraBehaviour.h"
#include "character/CharacterAnimationBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "character/carrying/CharacterAufeisBehaviour.h"
#include "character/carrying/CharacterCollectablesBehaviour.h"
#include "character/carrying/CharacterResourcesBehaviour.h"
#include "character/movement/CharacterClimbingBehaviour.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "character/movement/CharacterNavigationBehaviour.h"
#include "character/pickups/CollectableDestroyableBehaviour.h"
#include "character/pickups/CollectableDropBehaviour.h"
#include "character/pickups/CollectablesBehaviour.h"
#include "character/sensing/CharacterPhysicsBehaviour.h"
#include "character/tools/ArrowBehaviour.h"
#include "character/tools/CharacterBowBehaviour.h"
#include "character/tools/CharacterDigShovelBehaviour.h"
#include "character/tools/CharacterLampBehaviour.h"
#include "character/tools/CharacterPickaxeBehaviour.h"
#include "character/tools/CharacterShovelBehaviour.h"
#include "character/tools/CharacterSickleBehaviour.h"
#include "character/tools/CircleAreaRenderer.h"
#include "character/views/CharacterHintsBehaviour.h"
#include "character/views/CharacterUiBehaviour.h"
#include "character/views/LevelToolView.h"
#include "character/views/LockHintView.h"
#include "character/views/NewCollectableAddedView.h"
#include "character/views/RequiredToolView.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

// Call this before building scene templates that use these components. When adding a component,
// include its header above and name it in the call for its group.
void RegisterCharacterComponents(Engine::ComponentRegistry& registry) {
    // The core group: the camera, the character itself, its animation and its sensing.
    registry.Add<CameraBehaviour, CharacterAnimationBehaviour, CharacterBehaviour, CharacterPhysicsBehaviour>();
    // What the character carries.
    registry.Add<CharacterAufeisBehaviour, CharacterCollectablesBehaviour, CharacterResourcesBehaviour>();
    // Ways of moving: climbing, walking and navigation.
    registry.Add<CharacterClimbingBehaviour, CharacterMovementBehaviour, CharacterNavigationBehaviour>();
    // Things lying in the world to be picked up, as opposed to the carrying parts above.
    registry
        .Add<CollectableBehaviour, CollectableDestroyableBehaviour, CollectableDropBehaviour, CollectablesBehaviour>();
    // The tools in the character's hands, with the arrow and the area circle that belong to them.
    registry.Add<ArrowBehaviour, CharacterBowBehaviour, CharacterDigShovelBehaviour, CharacterLampBehaviour,
                 CharacterPickaxeBehaviour, CharacterShovelBehaviour, CharacterSickleBehaviour, CircleAreaRenderer>();
    // Hints and interface views shown for the character.
    registry.Add<CharacterHintsBehaviour, CharacterUiBehaviour, LevelToolView, LockHintView, NewCollectableAddedView,
                 RequiredToolView>();
}

}  // namespace Borea
