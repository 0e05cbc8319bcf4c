#pragma once

#include "engine/platform/Bitmap.h"

namespace Tools {

/// Makes a rendered picture look drawn and printed: ink on its edges, a dot screen in its shades, and a frame.
Engine::Bitmap Illustrate(const Engine::Bitmap& photograph);

}  // namespace Tools
