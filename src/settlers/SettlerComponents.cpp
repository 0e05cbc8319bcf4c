/*
 * Makes the settlers' scene components known to the component registry through one call, grouped
 * by what they serve: generation and cages, the settlers themselves, bubbles, hunger, scripts and
 * views. The function keeps no state and only fills the registry it is given.
 */
#include "settlers/SettlerComponents.h"

#include "engine/scene/templates/ComponentRegistry.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcsBehaviour.h"
#include "settlers/NpcsGeneratorBehaviour.h"
#include "settlers/bubbles/DialogBubbleConfig.h"
#include "settlers/bubbles/DialogBubbleView.h"
#include "settlers/bubbles/NpcCounterQuestView.h"
#include "settlers/bubbles/NpcCounterView.h"
#include "settlers/bubbles/NpcUiBehaviour.h"
#include "settlers/hunger/HungerBehaviour.h"
#include "settlers/hunger/NpcHungryBehaviour.h"
#include "settlers/hunger/PeopleHungerView.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "settlers/rescue/CageBlockerBehaviour.h"
#include "settlers/rescue/NpcFrozenBehaviour.h"
#include "settlers/rescue/RopeEffectsBehaviour.h"
#include "settlers/scripts/NpcQuestEscapeBehaviour.h"
#include "settlers/scripts/NpcQuestsMoveBehaviour.h"
#include "settlers/scripts/NpcRoutineBehaviour.h"
#include "settlers/views/DogVisualBehaviour.h"
#include "settlers/views/HorseBehaviour.h"
#include "settlers/views/IdleAnimationSwitcher.h"
#include "settlers/views/NpcAnimalBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"

namespace Borea {

// A new settler component that templates are to create needs its type in one of these lists and
// its header included above. Plain field types such as BouncingElement do not belong here: they
// are read as part of the component that holds them.
void RegisterSettlerComponents(Engine::ComponentRegistry& registry) {
    // The generator is listed beside its base class NpcsBehaviour, not instead of it, as each is a
    // component type of its own.
    registry.Add<NpcsGeneratorBehaviour, CageBlockerBehaviour>();
    registry.Add<NpcsBehaviour, NpcBehaviour, NpcMovementBehaviour, NpcFrozenBehaviour, RopeEffectsBehaviour>();
    registry.Add<NpcUiBehaviour, DialogBubbleConfig, DialogBubbleView, NpcCounterQuestView, NpcCounterView>();
    registry.Add<HungerBehaviour, NpcHungryBehaviour, PeopleHungerView>();
    registry.Add<NpcQuestEscapeBehaviour, NpcQuestsMoveBehaviour, NpcRoutineBehaviour>();
    registry.Add<NpcViewBehaviour, NpcAnimalBehaviour, DogVisualBehaviour, HorseBehaviour,
                 ArcheologistIdleAnimationSwitcher, MayordleAnimationSwitcher>();
}

}  // namespace Borea
