#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/ui/draw/CanvasMesh.h"

namespace Engine {

class Atlas;
struct FrameStatistics;

/// Draws canvas meshes into the bound framebuffer. Needs a current context for its whole life.
class CanvasPass {
public:
    CanvasPass();

    void Draw(const CanvasMesh& mesh, Atlas& atlas, const Matrix4& viewProjection, FrameStatistics& statistics);

private:
    void Upload(Atlas& atlas);

    Gl::Program _textured;
    Gl::Program _plain;
    Gl::Buffer _vertices{Gl::Buffer::Kind::Vertices, Gl::Buffer::Usage::Stream};
    Gl::Buffer _indices{Gl::Buffer::Kind::Indices, Gl::Buffer::Usage::Stream};
    Gl::VertexArray _layout;
    std::vector<std::unique_ptr<Gl::Texture>> _pages;
};

}  // namespace Engine
