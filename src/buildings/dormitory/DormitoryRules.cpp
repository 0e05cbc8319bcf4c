/*
 * Turns a level counted from 1 into a list index from 0.
 */
#include "buildings/dormitory/DormitoryRules.h"

#include <algorithm>

namespace Borea {

int LevelModelIndex(int level, int modelCount) {
    if (modelCount <= 0) return -1;
    return std::clamp(level, 1, modelCount) - 1;
}

}  // namespace Borea
