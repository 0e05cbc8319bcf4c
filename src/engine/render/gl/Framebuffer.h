#pragma once

#include <array>

#include "engine/platform/Bitmap.h"

namespace Engine::Gl {

class Texture;

/// Something to draw into instead of the screen.
class Framebuffer {
public:
    /// Colour and depth. More than one sample smooths the edges, and needs `ResolveInto`.
    Framebuffer(int width, int height, int samples, bool hasAlpha);
    /// Depth alone, written to the texture.
    explicit Framebuffer(const Texture& depth);
    /// Colour and depth both written to textures.
    Framebuffer(const Texture& color, const Texture& depth);
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    /// Binds it for drawing and reading, and sets the viewport to all of it.
    void Bind() const;
    /// Copies the colours to a framebuffer of the same size and channels, which is left bound.
    void ResolveInto(unsigned target) const;
    /// Copies the depth to a framebuffer of the same size and depth format, which is left bound for drawing.
    void CopyDepthInto(const Framebuffer& target) const;
    /// The colours of a framebuffer with one sample.
    Bitmap Read() const;

private:
    unsigned _id = 0;
    std::array<unsigned, 2> _storage{};
    int _width;
    int _height;
};

}  // namespace Engine::Gl
