#include "character/CharacterComponents.h"

#include "character/CameraBehaviour.h"
#include "character/CharacterAnimationBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "character/movement/CharacterNavigationBehaviour.h"
#include "character/pickups/CollectableDestroyableBehaviour.h"
#include "character/pickups/CollectableDropBehaviour.h"
#include "character/pickups/CollectableFlyBehaviour.h"
#include "character/pickups/CollectablesBehaviour.h"
#include "character/tools/CircleAreaRenderer.h"
#include "character/views/CharacterHintsBehaviour.h"
#include "character/views/LevelToolView.h"
#include "character/views/LockHintView.h"
#include "character/views/RequiredToolView.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterCharacterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CameraBehaviour, CharacterAnimationBehaviour, CharacterBehaviour>();
    registry.Add<CharacterMovementBehaviour, CharacterNavigationBehaviour>();
    registry.Add<CollectableBehaviour, CollectableDestroyableBehaviour, CollectableDropBehaviour,
                 CollectableFlyBehaviour, CollectablesBehaviour>();
    registry.Add<CircleAreaRenderer>();
    registry.Add<CharacterHintsBehaviour, LevelToolView, LockHintView, RequiredToolView>();
}

}  // namespace Borea
