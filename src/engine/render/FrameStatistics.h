#pragma once

#include <cstddef>

namespace Engine {

/// What one frame asked of the graphics device, shadows and interface included.
struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    /// How many of the kept shadow picture's regions were drawn again, of 64.
    int ShadowRegionsRedrawn = 0;
    /// Of the large meshes drawn alone, those whose triangles were put in order for the camera in this frame, and
    /// those that kept the order made for an earlier one.
    int TriangleOrdersMade = 0;
    int TriangleOrdersKept = 0;

    void CountDraw(size_t triangles) {
        DrawCalls += 1;
        Triangles += static_cast<int>(triangles);
    }
};

}  // namespace Engine
