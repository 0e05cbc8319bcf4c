#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/platform/SharedContext.h"
#include "engine/render/passes/MeshPass.h"

namespace Engine {

/// The second context and its share of a picture.
struct MeshPass::Helper {
    /// What the second context makes and destroys itself.
    struct OwnObjects {
        Drawer Drawer;
    };

    std::unique_ptr<SharedContext> Context;
    std::unique_ptr<OwnObjects> Own;
    std::vector<Batch> Batches;
    /// The device's copy of each batch's mesh, made ready by this thread.
    std::vector<DeviceMesh*> Meshes;
    FrameStatistics Statistics;
    bool IsDrawing = false;
    /// The share of the opaque meshes' cost that it takes, kept where both threads end their share together.
    double Share = 0.5;
    /// When it had drawn its share, and when this thread had drawn its own.
    std::chrono::steady_clock::time_point DoneAt;
    std::chrono::steady_clock::time_point OwnDoneAt;
    /// GL's fence after the frame's buffers were handed over.
    void* Prepared = nullptr;
    /// The shadow map's fence, once it is drawn, or null when the picture has none.
    std::mutex Mutex;
    std::condition_variable ShadowsKnown;
    std::optional<void*> Shadows;
    bool ShadowsDone = false;
};

/// What the second context draws into: the textures, by name, and their size.
struct MeshPass::ShareTarget {
    unsigned Color;
    unsigned Depth;
    int Width;
    int Height;
};

}  // namespace Engine
