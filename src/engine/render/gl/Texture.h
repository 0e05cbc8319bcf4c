#pragma once

#include <cstdint>

namespace Engine::Gl {

/// A two-dimensional image on the graphics device, filtered smoothly and clamped at its edges.
class Texture {
public:
    /// `Red` is one byte a pixel; `Depth` is sampled through a `sampler2DShadow`; `SceneDepth` has the precision of a
    /// picture's depth buffer and is read as it is, from 0 to 1, unfiltered.
    enum class Format { Rgba, Red, Depth, SceneDepth };

    /// Without pixels the content is undefined. Rows are tightly packed, and the first is at v = 0.
    Texture(int width, int height, Format format, const uint8_t* pixels = nullptr);
    Texture(const Texture&) = delete;
    ~Texture();

    void Bind(int unit = 0) const;
    void Update(int x, int y, int width, int height, const uint8_t* pixels);
    /// Makes the smaller copies used when the texture is drawn shrunk. Call it again after an update.
    void GenerateMipmaps();

    unsigned Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    unsigned _id = 0;
    int _width;
    int _height;
    Format _format;
};

}  // namespace Engine::Gl
