#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/passes/DeviceCopies.h"

namespace Engine {

struct Fog;
struct FrameStatistics;

/// Draws the particles, lines and ground marks of a draw list, with one call for each change of picture.
class QuadPass {
public:
    QuadPass();

    void Draw(const DrawList& list, const Fog& fog, FrameStatistics& statistics);

private:
    struct Corner {
        Base::Vector3 Position;
        Base::Vector2 TexturePlace;
        /// Premultiplied; an additive quad has no alpha.
        std::array<uint8_t, 4> Color;
    };

    /// A picture with premultiplied alpha.
    struct DevicePicture {
        explicit DevicePicture(const Bitmap& bitmap);

        Gl::Texture Texture;
    };

    void Sort(const DrawList& list);
    void AddCorners(const Quad& quad, float clearness);

    /// Each quad with its sorting key.
    std::vector<std::pair<float, const Quad*>> _order;
    std::vector<Corner> _corners;

    Gl::Program _program;
    Gl::VertexArray _layout;
    Gl::Buffer _buffer{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream};
    DevicePicture _shapes;
    DeviceCopies<Bitmap, DevicePicture> _pictures;
};

}  // namespace Engine
