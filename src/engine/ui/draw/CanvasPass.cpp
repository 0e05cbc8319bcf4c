/*
 * Turns a finished canvas mesh into GL draws, one for each batch, in the mesh's order. The page
 * textures are first brought level with the atlas, whose page numbers are their indices; then the
 * vertices and indices go up, and each batch picks its program, texture and blending.
 */
#include "engine/ui/draw/CanvasPass.h"

#include <GLES3/gl3.h>

#include "engine/render/FrameStatistics.h"
#include "engine/ui/draw/Atlas.h"

namespace Engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = atlasPoint;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Texel and tint are both premultiplied, so their plain product is too: (0.5, 0, 0, 0.5) times
// (0.5, 0.5, 0.5, 0.5) gives (0.25, 0, 0, 0.25).
constexpr std::string_view TexturedShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(page, uv) * tint; })";

constexpr std::string_view PlainShader = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

}  // namespace

CanvasPass::CanvasPass() : _textured(VertexShader, TexturedShader), _plain(VertexShader, PlainShader) {
    using Vertex = CanvasMesh::Vertex;
    using enum Gl::Attribute::Type;
    _layout.Attach(_vertices, sizeof(Vertex),
                   {{0, 3, Float, offsetof(Vertex, Position)},
                    {1, 2, Float, offsetof(Vertex, Uv)},
                    {2, 4, UnitByte, offsetof(Vertex, Tint)}});
}

void CanvasPass::Draw(const CanvasMesh& mesh, Atlas& atlas, const Matrix4& viewProjection,
                      FrameStatistics& statistics) {
    // Comes before the early return, so that pixels waiting in the atlas are taken even when the
    // mesh is empty.
    Upload(atlas);
    if (mesh.Batches.empty()) return;

    _layout.Bind();
    _vertices.Upload(mesh.Vertices);
    _indices.Upload(mesh.Indices);
    const bool wasBlending = glIsEnabled(GL_BLEND);
    glEnable(GL_BLEND);
    // The source already carries its alpha, so it is added whole: at alpha 0.25 three quarters of
    // what lies below remain, at alpha 0 all of it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const CanvasMesh::Batch& batch : mesh.Batches) {
        const bool plain = batch.Page == CanvasMesh::Batch::Plain;
        Gl::Program& program = plain ? _plain : _textured;
        program.Use();
        program.Set("viewProjection", viewProjection);
        if (!plain) _pages[batch.Page]->Bind();
        // What is fully opaque needs no blending, which saves the device reading what lies below.
        if (batch.Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        // Counted in bytes: a batch whose first index is 6 starts at byte 24.
        const auto* offset = reinterpret_cast<const void*>(batch.FirstIndex * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT, offset);
        statistics.CountDraw(batch.IndexCount / 3);
    }
    if (wasBlending) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

void CanvasPass::Upload(Atlas& atlas) {
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        // Pages are made up to the one asked for, so an upload to page 2 with no textures yet
        // makes three.
        while (std::ssize(_pages) <= upload.Page) {
            _pages.push_back(
                std::make_unique<Gl::Texture>(Atlas::PageSize, Atlas::PageSize, Gl::Texture::Format::Rgba));
        }
        const Bitmap& pixels = upload.Pixels;
        _pages[upload.Page]->Update(upload.X, upload.Y, pixels.Width(), pixels.Height(), &pixels.Pixels().front().R);
    }
    // A page that the atlas no longer fills since it started afresh is let go: a whole screen's worth of memory.
    if (std::ssize(_pages) > atlas.Pages()) _pages.resize(atlas.Pages());
}

}  // namespace Engine
