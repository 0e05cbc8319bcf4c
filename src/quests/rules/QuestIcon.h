#pragma once

#include "engine/ui/Sprite.h"
#include "quests/rules/QuestFacts.h"

namespace Borea {

class IAssetsService;
class ICollectablesService;

/// The picture of what the active quest is about, or else the fallback icon.
Engine::Sprite FetchIcon(const JournalQuery& query, const QuestFacts& facts, const IAssetsService& assets,
                         const ICollectablesService& collectables);

}  // namespace Borea
