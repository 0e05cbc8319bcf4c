/*
 * Registers the quest journal's director and its widgets, in two calls that together cover the six
 * component types whose headers are included above.
 */
#include "quests/QuestComponents.h"

#include "quests/director/JournalBehaviour.h"
#include "quests/widget/AppendCollectablesBehaviour.h"
#include "quests/widget/JournalCollectableView.h"
#include "quests/widget/JournalCollectablesView.h"
#include "quests/widget/JournalTimerView.h"
#include "quests/widget/JournalView.h"

namespace Borea {

void RegisterQuestComponents(Engine::ComponentRegistry& registry) {
    registry.Add<JournalBehaviour, JournalView, JournalTimerView, AppendCollectablesBehaviour>();
    registry.Add<JournalCollectablesView, JournalCollectableView>();
}

}  // namespace Borea
