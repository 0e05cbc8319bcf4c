#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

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
        /// Called once what is to be drawn is worked out, before anything is drawn.
        std::function<void()> BeforeDrawing;
        /// Rectangles of whole pixels, from the target's lower left corner, that what is drawn over the picture
        /// afterwards covers with opaque pixels. Beneath them the picture's pixels are left as they are: only a ring
        /// a pixel wide inside each is drawn, which the edge filter reads for the pixels beside it.
        std::span<const Base::Rect> Covers;
    };

    ScenePainter();

    /// Fills the bound framebuffer, which has the size of the list's viewpoint. Leaves depth testing, culling and
    /// blending off.
    void Paint(const DrawList& list, const RenderSettings& settings, const Options& options,
               FrameStatistics& statistics);

    /// The shadow map of the last picture, if it had one.
    const ShadowMap* Shadows() const { return _shadows ? &*_shadows : nullptr; }

private:
    /// What the buffers for smooth edges have to match.
    struct TargetFormat {
        int Width;
        int Height;
        bool HasAlpha;

        bool operator==(const TargetFormat&) const = default;
    };

    /// Aims the shadow map at what the picture shows.
    const ShadowMap& FitShadows(const DrawList& list, int size, const Options& options);
    void PaintShadows(FrameStatistics& statistics);
    void BindSampledTarget(const TargetFormat& format);
    void BindFilteredTarget(const TargetFormat& format);
    /// Draws the filtered picture into the target, which is left bound.
    void FilterInto(unsigned target, std::span<const Base::Rect> covers, FrameStatistics& statistics);
    void PaintSky(const Viewpoint& viewpoint, const Sky& sky, FrameStatistics& statistics);
    /// The corners of the rectangles' triangles, shrunk by `inset` pixels, in the device's places.
    void PlaceCorners(std::span<const Base::Rect> rects, float inset, int width, int height);
    /// Fills the depth of the covers, shrunk by `inset` pixels, nearer than anything, so that what is drawn after them
    /// is left out there. Leaves depth testing on and culling off.
    void PaintCovers(std::span<const Base::Rect> covers, float inset, int width, int height,
                     FrameStatistics& statistics);

    MeshPass _meshes;
    QuadPass _quads;
    Gl::Program _coverProgram;
    Gl::VertexArray _coverLayout;
    Gl::Buffer _coverCorners{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream};
    std::vector<Base::Vector2> _coverPlaces;
    Gl::Program _skyProgram;
    Gl::Program _edgeFilter;
    std::optional<ShadowMap> _shadows;
    /// Several samples a pixel, resolved into the target.
    std::optional<Gl::Framebuffer> _sampledTarget;
    TargetFormat _sampledFormat{};
    /// One sample a pixel, filtered into the target.
    std::optional<Gl::Texture> _unfiltered;
    std::optional<Gl::Texture> _unfilteredDepth;
    std::optional<Gl::Framebuffer> _filteredTarget;
    TargetFormat _filteredFormat{};
};

}  // namespace Engine
