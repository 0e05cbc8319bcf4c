#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/ui/Geometry.h"

namespace Engine {

/// The triangles of some canvases for one frame, in the order of drawing.
struct CanvasMesh {
    struct Vertex {
        Vector3 Position;
        Vector2 Uv;
        /// Premultiplied, so that colour without alpha adds light.
        Pixel Tint;
    };

    /// One draw.
    struct Batch {
        /// The page of a batch that samples no texture.
        static constexpr int Plain = -1;

        int Page = 0;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        /// Every pixel that it covers is fully opaque, so it needs no blending.
        bool Opaque = false;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Batch> Batches;
    /// Rectangles of whole pixels that the opaque batches fill, every pixel of them, whatever is drawn after them.
    std::vector<Rect> Covers;

    void Clear() {
        Vertices.clear();
        Indices.clear();
        Batches.clear();
        Covers.clear();
    }
};

}  // namespace Engine
