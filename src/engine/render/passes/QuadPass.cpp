/*
 * Turns the quads of a draw list into one stream of triangle corners and draws it in runs that
 * share a picture. Draw sorts pointers into the list, marks first and the rest from far to near,
 * builds six corners for each in that order and uploads them once. It then walks the same order
 * again, so a quad's position in it gives the place of its corners in the buffer. Colours are
 * premultiplied by alpha, to match how ScenePainter blends them.
 */
#include "engine/render/passes/QuadPass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/FrameStatistics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/passes/Shaders.h"
#include "engine/render/passes/ShapeAtlas.h"

namespace Engine {
namespace {

using namespace Base;

constexpr float BeyondAnyDepth = 2048;
constexpr std::array CornersOfTriangles{0, 1, 2, 0, 2, 3};

std::vector<uint8_t> Premultiplied(const Bitmap& bitmap) {
    std::vector<uint8_t> bytes;
    bytes.reserve(bitmap.Pixels().size_bytes());
    for (const Pixel pixel : bitmap.Pixels()) {
        // Whole-number division rounds down: 200 at alpha 128 becomes 100.
        const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>(channel * pixel.A / 255); };
        bytes.insert(bytes.end(), {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A});
    }
    return bytes;
}

Vector3 CenterOf(const Quad& quad) {
    return (quad.Corners[0] + quad.Corners[2]) / 2;
}

}  // namespace

QuadPass::DevicePicture::DevicePicture(const Bitmap& bitmap)
    : Texture(bitmap.Width(), bitmap.Height(), Gl::Texture::Format::Rgba, Premultiplied(bitmap).data()) {}

QuadPass::QuadPass() : _program(Shaders::QuadVertex, Shaders::QuadFragment), _shapes(ShapeAtlas::Paint()) {
    using Type = Gl::Attribute::Type;
    _layout.Attach(_buffer, sizeof(Corner),
                   {{0, 3, Type::Float, offsetof(Corner, Position)},
                    {1, 2, Type::Float, offsetof(Corner, TexturePlace)},
                    {2, 4, Type::UnitByte, offsetof(Corner, Color)}});
}

void QuadPass::Draw(const DrawList& list, const Fog& fog, FrameStatistics& statistics) {
    // Comes before the early return, so that it also runs in frames without quads.
    _pictures.Sweep();
    if (list.Quads().empty()) return;
    Sort(list);
    _corners.clear();
    for (const auto& [key, quad] : _order)
        AddCorners(*quad, fog.ClearnessAt(Distance(CenterOf(*quad), list.View().Position)));
    _layout.Bind();
    _buffer.Upload(_corners);
    _program.Use();
    _program.Set("uViewProjection", list.View().ViewProjection());

    // Only neighbours in the order share a call, as merging others would break the order. Two
    // quads with one picture and then one without draw 12 corners from 0 and 6 from 12.
    for (size_t first = 0, end = 0; first < _order.size(); first = end) {
        const std::shared_ptr<const Bitmap>& picture = _order[first].second->Picture;
        while (end < _order.size() && _order[end].second->Picture == picture) ++end;
        (picture ? _pictures.Of(*picture, [&] { return picture; }) : _shapes).Texture.Bind();
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * CornersOfTriangles.size()),
                     static_cast<GLsizei>((end - first) * CornersOfTriangles.size()));
        statistics.CountDraw((end - first) * 2);
    }
}

void QuadPass::Sort(const DrawList& list) {
    _order.clear();
    for (const Quad& quad : list.Quads()) {
        // Smaller keys are drawn first. A mark at height 3 gets -2045 and so precedes a particle
        // at depth 40, which gets -40; among marks the lower comes first.
        _order.emplace_back(quad.IsMark ? CenterOf(quad).Y - BeyondAnyDepth : -list.DepthOf(CenterOf(quad)), &quad);
    }
    std::ranges::sort(_order);
}

void QuadPass::AddCorners(const Quad& quad, float clearness) {
    const Rect place = quad.Picture ? Rect{0, 0, 1, 1} : ShapeAtlas::PlaceOf(quad.Shape);
    const std::array places{Vector2{place.X, place.Max().Y}, place.Min(), Vector2{place.Max().X, place.Y}, place.Max()};
    const float alpha = Clamp01(quad.Color.A) * clearness;
    // The additive share lowers only the alpha: at 1 the alpha is 0, so blending keeps all that
    // lies behind and adds the colour to it.
    const std::array color{ToByte(quad.Color.R * alpha), ToByte(quad.Color.G * alpha), ToByte(quad.Color.B * alpha),
                           ToByte(alpha * (1 - quad.Additive))};
    for (const int corner : CornersOfTriangles) _corners.push_back({quad.Corners[corner], places[corner], color});
}

}  // namespace Engine
