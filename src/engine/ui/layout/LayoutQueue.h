#pragma once

#include <deque>

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Lays out what has changed, and nothing else.
class LayoutQueue {
public:
    static LayoutQueue& Current();

    /// Queues the outermost layout that the rectangle takes part in.
    void Mark(RectTransform& rectangle);
    void Flush();

    /// How many layouts have been rebuilt so far.
    int RebuildCount() const { return _rebuildCount; }

private:
    std::deque<Ref<RectTransform>> _pending;
    int _rebuildCount = 0;
};

}  // namespace Engine
