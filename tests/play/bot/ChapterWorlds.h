#pragma once

#include <initializer_list>
#include <utility>

#include "support/Game.h"

namespace Borea {

/// The town as the first chapter leaves it: the fire at its third level, the workshops and the sled standing, the
/// people thawed, the tools made.
void WhatTheFirstChapterLeaves(World::Builder& world);

/// The town as the second chapter leaves it when the smith sends the sled to the robbers' camp.
void WhatTheSecondChapterLeavesAtTheCamp(World::Builder& world);

/// The town as the second chapter leaves it: the workshops of the road built, the fire at its fourth level, the
/// workers of the road thawed, the pickaxe at its third level.
void WhatTheSecondChapterLeaves(World::Builder& world);

/// The sled's map with those localities open and that many of their levels played through.
void PlayThrough(Game& game, std::initializer_list<std::pair<LocalityType, int>> localities);

/// The sled's map as the second chapter leaves it: its five localities open and played through.
void OpenTheSecondChaptersMap(Game& game);

}  // namespace Borea
