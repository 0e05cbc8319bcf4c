/*
 * Paints a draw list into the framebuffer that is bound when Paint is called. Paint fits the
 * shadow map and prepares the meshes, clears the picture, blocks out the covers in its depth and
 * draws the shadow map. Opaque meshes, sky, translucent meshes, markings and quads follow in that
 * order. Smoothed pictures are drawn into buffers of the painter's own and brought into the target
 * last. The steps hand GL state on to each other, so moving one means checking what it leaves
 * switched on or off. The shadow map and the buffers are kept between pictures until their size or
 * format changes.
 */
#include "engine/render/passes/ScenePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/render/FrameStatistics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/Shaders.h"
#include "engine/render/passes/Uncovered.h"

namespace Engine {
namespace {

using namespace Base;

/// How the stair steps along the edges of things are smoothed.
enum class Edges {
    // Drawn straight into the target, with no buffer between.
    Plain,
    /// A filter over the finished picture: a pass over each pixel, cheap enough for a phone or software GL.
    Filtered,
    /// Several samples a pixel, the finest and the dearest.
    Sampled,
};

struct Tier {
    /// The side of the shadow map, as a share of the picture's longer side.
    float ShadowShare;
    Edges Smoothing;
};

constexpr int EdgeSamples = 4;

// Whatever is neither low nor medium gets the last tier.
Tier TierOf(RenderQuality quality) {
    if (quality == RenderQuality::Low) return {0.4f, Edges::Plain};
    if (quality == RenderQuality::Medium) return {0.53f, Edges::Filtered};
    return {0.67f, Edges::Filtered};
}

/// A cut-out is painted once and kept, and a filter cannot tell its outline from the clear background, so it is
/// sampled whenever its tier smooths edges at all.
Edges EdgesOf(const Tier& tier, const ScenePainter::Options& options) {
    return options.IsCutOut && tier.Smoothing != Edges::Plain ? Edges::Sampled : tier.Smoothing;
}

int ShadowSizeFor(const Viewpoint& viewpoint, const Tier& tier) {
    constexpr int Step = 64;
    const float wanted = static_cast<float>(std::max(viewpoint.Width, viewpoint.Height)) * tier.ShadowShare;
    return std::clamp(RoundToInt(wanted / Step) * Step, 384, 2048);
}

GLint StateOf(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

// The cover corners' buffer and layout serve both the covers and the edge filter, each of which
// uploads its own corners before it draws.
ScenePainter::ScenePainter()
    : _coverProgram(Shaders::CoverVertex, Shaders::CoverFragment),
      _skyProgram(Shaders::SkyVertex, Shaders::SkyFragment),
      _edgeFilter(Shaders::EdgeFilterVertex, Shaders::EdgeFilterFragment) {
    glHint(GL_FRAGMENT_SHADER_DERIVATIVE_HINT, GL_NICEST);
    _coverLayout.Attach(_coverCorners, sizeof(Vector2), {{0, 2, Gl::Attribute::Type::Float, 0}});
}

void ScenePainter::Paint(const DrawList& list, const RenderSettings& settings, const Options& options,
                         FrameStatistics& statistics) {
    const Viewpoint& viewpoint = list.View();
    const Tier tier = TierOf(settings.Quality);
    const Edges edges = EdgesOf(tier, options);
    // The target and its alpha bits are asked for before anything else is bound, since GL answers
    // for the framebuffer bound at that moment.
    const auto target = static_cast<GLuint>(StateOf(GL_DRAW_FRAMEBUFFER_BINDING));
    const TargetFormat format{viewpoint.Width, viewpoint.Height, StateOf(GL_ALPHA_BITS) > 0};
    const bool castsShadows = list.Sun().ShadowStrength > 0;
    const ShadowMap* shadows = castsShadows ? &FitShadows(list, ShadowSizeFor(viewpoint, tier), options) : nullptr;
    // The map is fitted by now, because the meshes are prepared against its aim.
    _meshes.Prepare(list, shadows);
    MeshPass::Lighting lighting{settings, shadows, options.Seconds};
    const bool drawsAside = edges != Edges::Plain;
    // False only for a plain picture that goes straight into the default framebuffer, which is
    // number 0.
    lighting.BlocksStartEven = drawsAside || target != 0;
    // Runs once a picture, before the target is first drawn into. When drawing aside it can wait
    // until after the clear and the covers, which touch only the painter's own buffer.
    if (!drawsAside && options.BeforeDrawing) options.BeforeDrawing();
    // The scissor test and the depth mask also limit glClear, so both are set before it.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);

    // Cleared first, so that a software device fills it in while the shadow map is drawn: its first lit mesh waits
    // for all that came before, once the map is handed to it.
    const auto bindTarget = [&] {
        // For a plain picture this binding stands; the other two bind their own buffer over it.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, viewpoint.Width, viewpoint.Height);
        if (edges == Edges::Sampled) BindSampledTarget(format);
        if (edges == Edges::Filtered) BindFilteredTarget(format);
    };
    bindTarget();
    // The horizon's colour is what remains wherever no sky is drawn, as when PaintSky finds none
    // in view.
    const Color background = options.IsCutOut ? Color::Clear : settings.Sky.Horizon.WithAlpha(1);
    glClearColor(background.R, background.G, background.B, background.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!options.Covers.empty()) {
        PaintCovers(options.Covers, 1, viewpoint.Width, viewpoint.Height, statistics);
        // PaintCovers leaves culling off, but the shadow map and the opaque meshes are drawn with
        // it on.
        glEnable(GL_CULL_FACE);
    }
    if (drawsAside && options.BeforeDrawing) options.BeforeDrawing();
    if (shadows) {
        PaintShadows(statistics);
        _shadows->Publish();
        bindTarget();
    }
    _meshes.DrawOpaque(lighting, statistics);
    // Comes before the translucent meshes, which blend with whatever is already behind them.
    if (!options.IsCutOut) PaintSky(viewpoint, settings.Sky, statistics);

    glEnable(GL_BLEND);
    // Colours already carry their alpha, so they are added whole: alpha 1 replaces what lies
    // beneath, alpha 0 only brightens it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _meshes.DrawTranslucent(lighting, statistics);
    glDisable(GL_CULL_FACE);
    // Markings and quads are still tested against the meshes' depth but leave none of their own,
    // so that they do not cut holes in one another.
    glDepthMask(GL_FALSE);
    if (options.DrawMarkings) options.DrawMarkings();
    _quads.Draw(list, settings.Fog, statistics);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    // A plain picture is already in the target and needs neither step.
    if (edges == Edges::Sampled) _sampledTarget->ResolveInto(target);
    if (edges == Edges::Filtered) FilterInto(target, options.Covers, statistics);
}

// The reference points into the painter's own map and holds until a call with another size
// replaces it.
const ShadowMap& ScenePainter::FitShadows(const DrawList& list, int size, const Options& options) {
    if (!_shadows || _shadows->Texels() != size) _shadows.emplace(size);
    _shadows->Fit(list.View(), list.Sun().Direction, options.Subject);
    return *_shadows;
}

void ScenePainter::PaintShadows(FrameStatistics& statistics) {
    // Pushes the casters' depth back a little, more on steep slopes, so that lit surfaces do not
    // shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.6f, 4);
    // The still casters come first, because the moving ones are drawn over their kept picture.
    // With no region to redraw, that picture is used as it is.
    if (const ShadowMap::Regions redrawn = _meshes.StillRedraw()) {
        statistics.ShadowRegionsRedrawn = std::popcount(redrawn);
        _shadows->BeginStill(redrawn);
        _meshes.DrawShadows(*_shadows, true, statistics);
    }
    _shadows->BeginDrawing();
    _meshes.DrawShadows(*_shadows, false, statistics);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Paint counts on the scissor test being off for the rest of the picture.
    glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::BindSampledTarget(const TargetFormat& format) {
    // The exchange remembers the new format and returns the old one for comparison, so the buffer
    // is made again only when the size or the alpha changes.
    if (std::exchange(_sampledFormat, format) != format) {
        _sampledTarget.emplace(format.Width, format.Height, EdgeSamples, format.HasAlpha);
    }
    _sampledTarget->Bind();
}

void ScenePainter::BindFilteredTarget(const TargetFormat& format) {
    if (std::exchange(_filteredFormat, format) != format) {
        // The framebuffer goes before the two textures it was made from are replaced.
        _filteredTarget.reset();
        _unfiltered.emplace(format.Width, format.Height, Gl::Texture::Format::Rgba);
        _unfilteredDepth.emplace(format.Width, format.Height, Gl::Texture::Format::SceneDepth);
        _filteredTarget.emplace(*_unfiltered, *_unfilteredDepth);
    }
    _filteredTarget->Bind();
}

void ScenePainter::FilterInto(unsigned target, std::span<const Rect> covers, FrameStatistics& statistics) {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    const int width = _unfiltered->Width(), height = _unfiltered->Height();
    glViewport(0, 0, width, height);
    // What the covers hide is not filtered at all: only the rest of the picture is drawn, without a depth test.
    PlaceCorners(Uncovered(covers, width, height), 0, width, height);
    // Covers may hide the whole picture; the target is bound by then, as promised, even though
    // nothing is drawn.
    if (_coverPlaces.empty()) return;
    _coverLayout.Bind();
    _coverCorners.Upload(_coverPlaces);
    _unfiltered->Bind();
    _edgeFilter.Use();
    _edgeFilter.Set("uPicture", 0);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_coverPlaces.size()));
    statistics.CountDraw(_coverPlaces.size() / 3);
    glBindVertexArray(0);
    // The next frame draws into it again.
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ScenePainter::PlaceCorners(std::span<const Rect> rects, float inset, int width, int height) {
    _coverPlaces.clear();
    // Maps pixels to GL's range from -1 to 1: in a picture 800 wide, x = 200 becomes 200 * 2 / 800
    // - 1 = -0.5.
    const Vector2 scale{2.f / static_cast<float>(width), 2.f / static_cast<float>(height)};
    for (const Rect& rect : rects) {
        const Vector2 low = rect.Min() + Vector2{inset, inset}, high = rect.Max() - Vector2{inset, inset};
        // Shrinking can use a rectangle up: one 2 pixels wide with an inset of 1 has no width left
        // and is dropped.
        if (low.X >= high.X || low.Y >= high.Y) continue;
        const auto place = [&](float x, float y) { return Vector2{x * scale.X - 1, y * scale.Y - 1}; };
        const Vector2 a = place(low.X, low.Y), b = place(high.X, low.Y), c = place(high.X, high.Y),
                      d = place(low.X, high.Y);
        _coverPlaces.insert(_coverPlaces.end(), {a, b, c, a, c, d});
    }
}

void ScenePainter::PaintCovers(std::span<const Rect> covers, float inset, int width, int height,
                               FrameStatistics& statistics) {
    PlaceCorners(covers, inset, width, height);
    glEnable(GL_DEPTH_TEST);
    if (_coverPlaces.empty()) return;
    glDisable(GL_CULL_FACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    // GL writes no depth while the depth test is off, so the test stays on and lets everything
    // pass. The colour mask meanwhile keeps the cleared background.
    glDepthFunc(GL_ALWAYS);
    _coverLayout.Bind();
    _coverCorners.Upload(_coverPlaces);
    _coverProgram.Use();
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_coverPlaces.size()));
    statistics.CountDraw(_coverPlaces.size() / 3);
    glBindVertexArray(0);
    // Later drawing needs both restored: with GL_ALWAYS the covers would hide nothing, and with
    // the mask no colour would be written.
    glDepthFunc(GL_LESS);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ScenePainter::PaintSky(const Viewpoint& viewpoint, const Sky& sky, FrameStatistics& statistics) {
    // Looks only at the picture's two upper corners: if neither ray points above the horizontal,
    // the sky is skipped.
    const bool seesSky = viewpoint.RayThrough({0, 1}).Y > 0 || viewpoint.RayThrough({1, 1}).Y > 0;
    if (!seesSky) return;
    const Vector3 center = viewpoint.RayThrough({0.5f, 0.5f});
    _skyProgram.Use();
    _skyProgram.Set("uCenterRay", center);
    // This ray and the next are differences from the middle one, towards the right edge and the
    // top edge.
    _skyProgram.Set("uRightRay", viewpoint.RayThrough({1, 0.5f}) - center);
    _skyProgram.Set("uUpRay", viewpoint.RayThrough({0.5f, 1}) - center);
    _skyProgram.Set("uHorizon", sky.Horizon);
    _skyProgram.Set("uZenith", sky.Zenith);
    glBindVertexArray(0);
    glFrontFace(GL_CW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    statistics.CountDraw(1);
}

}  // namespace Engine
