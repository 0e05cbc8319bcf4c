#pragma once

#include <optional>

#include "base/Math.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Texture.h"

namespace Engine {

struct Viewpoint;

/// The scene's depth as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Aims the map at the subject if there is one, else at the ground that the camera sees.
    void Fit(const Viewpoint& viewpoint, Base::Vector3 sunDirection, const std::optional<Base::Bounds>& subject);
    /// Clears the map and makes it the target of drawing. The scissor keeps its rim clear, so all beyond it is lit.
    void BeginDrawing() const;

    /// Whether anything inside the box can darken what the map covers. Only then does it need to be drawn into it.
    bool Covers(const Base::Bounds& box) const;

    int Size() const { return _depth.Width(); }
    const Gl::Texture& Depth() const { return _depth; }
    const Base::Matrix4& ViewProjection() const { return _viewProjection; }
    /// The longer side of a texel, in metres.
    float TexelSize() const { return _texelSize; }

private:
    Gl::Texture _depth;
    Gl::Framebuffer _framebuffer;
    Base::Matrix4 _viewProjection;
    float _texelSize = 0;
};

}  // namespace Engine
