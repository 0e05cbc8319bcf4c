#pragma once

#include "quests/rules/QuestFacts.h"

namespace Borea {

/// What the active quest still needs: the rest of a delivery, a price, or a factory's inputs. Early in the line coins
/// are left out.
List<Collectable> NeededCollectables(const JournalQuery& query, const QuestFacts& facts);

}  // namespace Borea
