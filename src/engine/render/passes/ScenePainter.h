#pragma once

#include <functional>
#include <optional>

#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/QuadPass.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine {

struct Sky;

/// Turns a draw list into a picture. It needs a current GL context for its whole life.
class ScenePainter {
public:
    struct Options {
        /// Moves the water.
        float Seconds = 0;
        /// Leaves the background clear, with premultiplied alpha, instead of showing the sky.
        bool IsCutOut = false;
        /// The only place that needs shadows, when the picture is of one thing.
        std::optional<Base::Bounds> Subject;
        /// Draws what lies flat among the meshes, with their depth to test against.
        std::function<void()> DrawMarkings;
    };

    ScenePainter();

    /// Fills the bound framebuffer, which has the size of the list's viewpoint. Leaves depth testing, culling and
    /// blending off.
    void Paint(const DrawList& list, const RenderSettings& settings, const Options& options,
               FrameStatistics& statistics);

private:
    /// What the buffer for smooth edges has to match.
    struct TargetFormat {
        int Width;
        int Height;
        bool HasAlpha;

        bool operator==(const TargetFormat&) const = default;
    };

    const ShadowMap& PaintShadows(const DrawList& list, int size, const Options& options, FrameStatistics& statistics);
    void BindSmoothTarget(const TargetFormat& format);
    void PaintSky(const Viewpoint& viewpoint, const Sky& sky, FrameStatistics& statistics);

    MeshPass _meshes;
    QuadPass _quads;
    Gl::Program _skyProgram;
    std::optional<ShadowMap> _shadows;
    std::optional<Gl::Framebuffer> _smoothTarget;
    TargetFormat _smoothFormat{};
};

}  // namespace Engine
