#pragma once

#include <cstddef>

namespace Engine {

/// What one frame asked of the graphics device, shadows and interface included.
struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;

    void CountDraw(size_t triangles) {
        DrawCalls += 1;
        Triangles += static_cast<int>(triangles);
    }
};

}  // namespace Engine
