/*
 * Photographs a single model without a window. Both kinds of picture take the same path: ViewOf
 * sets up a camera that frames the model or its focus, the draw list begins with that view and a
 * light and takes the model, and Paint renders the list and reads the pixels back. The list is
 * shared by all pictures of a Studio, so each must begin it anew before painting. OnSnow adds a
 * floor, while CutOut keeps the background clear and converts the colours to plain alpha.
 */
#include "content/models/Studio.h"

#include "engine/render/FrameStatistics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"

namespace Tools {
namespace {

using namespace Base;
using namespace Engine;

constexpr float FieldOfView = 22;

// A focus gives six points, the middles of its box's faces, so the corners of the box do not count
// for the framing. Without a focus, every vertex of the model counts.
std::vector<Vector3> PointsToFrame(const Model& model, const std::optional<Bounds>& focus) {
    std::vector<Vector3> points;
    if (focus) {
        for (const Vector3 axis : {Vector3::Right, Vector3::Up, Vector3::Forward}) {
            points.push_back(focus->Center() + focus->Extents() * axis);
            points.push_back(focus->Center() - focus->Extents() * axis);
        }
        return points;
    }
    for (const Model::Piece& piece : model.Pieces) {
        for (const Vertex& vertex : piece.Mesh->Vertices()) points.push_back(vertex.Position);
    }
    return points;
}

Viewpoint ViewOf(const Model& model, const Studio::Setup& setup) {
    Viewpoint viewpoint{.Rotation = Quaternion::Euler({setup.Pitch, setup.Yaw, 0}),
                        .FieldOfView = FieldOfView,
                        .Width = setup.Size.Width,
                        .Height = setup.Size.Height};
    // Comes last, as the framing depends on the rotation, the field of view and the shape of the
    // picture.
    viewpoint.Frame(PointsToFrame(model, setup.Focus), setup.Fill);
    return viewpoint;
}

std::shared_ptr<Mesh> FloorUnder(const Bounds& bounds) {
    // Eight times the diagonal to each side: a model of 1 by 2 by 2 has a diagonal of 3 and gets a
    // floor that reaches 24 from its centre.
    const float reach = bounds.Size().Magnitude() * 8;
    std::vector<Vertex> corners;
    for (const Vector3 corner : {Vector3{-1, 0, -1}, Vector3{-1, 0, 1}, Vector3{1, 0, 1}, Vector3{1, 0, -1}}) {
        corners.push_back({.Position = bounds.Center().WithY(0) + corner * reach});
        corners.back().SetColor(Color::Rgb(0xE6EEF8));
    }
    return std::make_shared<Mesh>(std::move(corners), std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
}

// Divides the alpha back out of a colour: a channel of 64 at alpha 128 becomes 127. A clear pixel
// divides by 1 instead of 0, and a channel brighter than its alpha stops at 255.
Pixel Straightened(Pixel premultiplied) {
    const auto channel = [&](uint8_t value) {
        return static_cast<uint8_t>(std::min(255, value * 255 / std::max<int>(premultiplied.A, 1)));
    };
    return {channel(premultiplied.R), channel(premultiplied.G), channel(premultiplied.B), premultiplied.A};
}

}  // namespace

Bitmap Studio::OnSnow(const Model& model, const Setup& setup) {
    // With the rounding below, a yaw of 40 leaves the sun where it is and a yaw of 50 turns it by
    // 90 degrees.
    Sunlight sun = Sunlight::Usual();
    // The sun goes round with the camera in quarter turns, so that every side is seen lit.
    sun.Direction = Quaternion::Euler({0, std::round(setup.Yaw / 90) * 90, 0}) * sun.Direction;
    _list.Begin(ViewOf(model, setup), sun);
    _list.Add(model, {}, {});
    const std::shared_ptr<Mesh> floor = FloorUnder(model.Bounds);
    // A model that goes below the ground by more than a quarter of its height has the floor
    // lowered to its lowest point. With a height of 2, a bottom at -1 moves the floor, while one
    // at -0.2 just sinks into the snow.
    const bool hangs = model.Bounds.Min.Y < -0.25f * model.Bounds.Size().Y;
    const Matrix4 lowered = Matrix4::Compose({0, hangs ? model.Bounds.Min.Y : 0, 0}, {}, Vector3::One);
    // Terrain brings its own ground.
    if (!model.Heights) _list.Add(*floor, lowered, {.CastsShadow = false});
    const Bounds lit = Bounds::Around(model.Bounds.Center(), model.Bounds.Size() * 1.1f);
    return Paint({}, {.Subject = lit});
}

Bitmap Studio::CutOut(const Model& model, const Setup& setup) {
    // The light keeps a fixed angle to the camera's yaw, so that icons are lit from the same side
    // however they are turned.
    const Vector3 direction = Quaternion::Euler({45, setup.Yaw + 38, 0}) * Vector3::Forward;
    _list.Begin(ViewOf(model, setup), {direction, Color{0.46f, 0.41f, 0.32f}, 0.6f});
    _list.Add(model, {}, {});
    Bitmap picture = Paint({.Ambient = {0.74f, 0.78f, 0.9f}}, {.IsCutOut = true, .Subject = model.Bounds});
    // The cut-out is painted with colours multiplied by their alpha, which Over would multiply a
    // second time.
    for (Pixel& pixel : picture.Pixels()) pixel = Straightened(pixel);
    return picture;
}

Bitmap Studio::Paint(const RenderSettings& settings, const ScenePainter::Options& options) {
    // The painter is not told of this target and draws into the current framebuffer, so the target
    // has to be created before the painting.
    const Gl::Framebuffer target(_list.View().Width, _list.View().Height, 1, true);
    FrameStatistics statistics;
    _painter.Paint(_list, settings, options, statistics);
    return target.Read();
}

}  // namespace Tools
