#pragma once

namespace Borea {

/// Which of a dormitory's level models shows a level: the first below level 1, and the last beyond them.
/// -1 when there are none.
int LevelModelIndex(int level, int modelCount);

}  // namespace Borea
