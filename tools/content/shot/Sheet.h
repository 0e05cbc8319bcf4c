#pragma once

#include <vector>

#include "content/shot/ShotSubject.h"

namespace Tools {

/// Lays the pictures out in rows, each above its label. With no column count the sheet comes out about 3:2.
Engine::Bitmap ComposeSheet(const std::vector<Shot>& shots, int columns);

}  // namespace Tools
