#include "engine/render/passes/ScenePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/FrameStatistics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/Shaders.h"

namespace Engine {
namespace {

using namespace Base;

struct Tier {
    /// The side of the shadow map, as a share of the picture's longer side.
    float ShadowShare;
    bool SmoothsEdges;
};

constexpr int EdgeSamples = 4;

Tier TierOf(RenderQuality quality) {
    if (quality == RenderQuality::Low) return {0.4f, false};
    if (quality == RenderQuality::Medium) return {0.53f, true};
    return {0.67f, true};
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

ScenePainter::ScenePainter() : _skyProgram(Shaders::SkyVertex, Shaders::SkyFragment) {
    glHint(GL_FRAGMENT_SHADER_DERIVATIVE_HINT, GL_NICEST);
}

void ScenePainter::Paint(const DrawList& list, const RenderSettings& settings, const Options& options,
                         FrameStatistics& statistics) {
    const Viewpoint& viewpoint = list.View();
    const Tier tier = TierOf(settings.Quality);
    const auto target = static_cast<GLuint>(StateOf(GL_DRAW_FRAMEBUFFER_BINDING));
    const TargetFormat format{viewpoint.Width, viewpoint.Height, StateOf(GL_ALPHA_BITS) > 0};
    _meshes.Prepare(list);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);

    MeshPass::Lighting lighting{settings, nullptr, options.Seconds};
    if (list.Sun().ShadowStrength > 0)
        lighting.Shadows = &PaintShadows(list, ShadowSizeFor(viewpoint, tier), options, statistics);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, viewpoint.Width, viewpoint.Height);
    if (tier.SmoothsEdges) BindSmoothTarget(format);
    const Color background = options.IsCutOut ? Color::Clear : settings.Sky.Horizon.WithAlpha(1);
    glClearColor(background.R, background.G, background.B, background.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _meshes.DrawOpaque(lighting, statistics);
    if (!options.IsCutOut) PaintSky(viewpoint, settings.Sky, statistics);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _meshes.DrawTranslucent(lighting, statistics);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (options.DrawMarkings) options.DrawMarkings();
    _quads.Draw(list, settings.Fog, statistics);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    if (tier.SmoothsEdges) _smoothTarget->ResolveInto(target);
}

const ShadowMap& ScenePainter::PaintShadows(const DrawList& list, int size, const Options& options,
                                            FrameStatistics& statistics) {
    if (!_shadows || _shadows->Size() != size) _shadows.emplace(size);
    _shadows->Fit(list.View(), list.Sun().Direction, options.Subject);
    _shadows->BeginDrawing();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.6f, 4);
    _meshes.DrawShadows(*_shadows, statistics);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    return *_shadows;
}

void ScenePainter::BindSmoothTarget(const TargetFormat& format) {
    if (std::exchange(_smoothFormat, format) != format) {
        _smoothTarget.emplace(format.Width, format.Height, EdgeSamples, format.HasAlpha);
    }
    _smoothTarget->Bind();
}

void ScenePainter::PaintSky(const Viewpoint& viewpoint, const Sky& sky, FrameStatistics& statistics) {
    const bool seesSky = viewpoint.RayThrough({0, 1}).Y > 0 || viewpoint.RayThrough({1, 1}).Y > 0;
    if (!seesSky) return;
    const Vector3 center = viewpoint.RayThrough({0.5f, 0.5f});
    _skyProgram.Use();
    _skyProgram.Set("uCenterRay", center);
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
