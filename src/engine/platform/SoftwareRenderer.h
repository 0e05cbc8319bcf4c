#pragma once

namespace Engine {

/// A software GL device fills pixels on as many threads as the machine has cores, though the thread that draws is what
/// limits a frame: beyond half the cores the others cost CPU without making the frame shorter, and on a busy machine
/// they wait for cores and make slow frames. So the device is given half the cores, from 2 to 8, unless the
/// environment already says how many. Call first in `main`, before any thread starts; a graphics card is unaffected.
void LimitSoftwareRendererThreads();

}  // namespace Engine
