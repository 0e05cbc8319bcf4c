#pragma once

#include "model/quests/QuestValue.h"
#include "presentation/render/RenderExtensions.h"

namespace Borea {

/// Where the player has to go next for the quest: its own object, or the way to where it takes place. The type is None
/// when there is nothing to show.
FocusTarget QuestFocusTarget(const QuestValue& quest, const World& world, const ParamsWrapper& params,
                             bool isExpeditionReady);

/// What the quest is about in the locality where it is played: its focus object, or, for a quest about settlers, the
/// one who is still to be freed, or the bonfire while one of them is on the rope or waits there.
FocusTarget QuestObjectTarget(const QuestValue& quest, const World& world);

}  // namespace Borea
