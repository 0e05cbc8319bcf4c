#include "content/presentation/Illustration.h"

#include <cmath>

#include "base/Math.h"
#include "engine/render/Mesh.h"

namespace Tools {
namespace {

using namespace Base;
using namespace Engine;

constexpr Vector3 Ink{0.14f, 0.11f, 0.19f};
constexpr Vector3 Paper{1, 0.98f, 0.93f};
constexpr float Saturation = 1.15f;
/// In pixels.
constexpr float DotPitch = 7;
constexpr int MarginWidth = 13;
/// The outside of the margin is clear, so that a tilted picture has smooth sides.
constexpr int ClearWidth = 4;
constexpr int FrameWidth = 6;

Vector3 ColorAt(const Bitmap& picture, int x, int y) {
    const Pixel pixel = picture.At(x, y);
    return Vector3{static_cast<float>(pixel.R), static_cast<float>(pixel.G), static_cast<float>(pixel.B)} / 255;
}

float Brightness(Vector3 color) {
    return 0.3f * color.X + 0.59f * color.Y + 0.11f * color.Z;
}

/// How much ink a pixel takes, from 0 to 1. Only the darker side of an edge does, so flakes and flames stay bright.
float LineAt(const Bitmap& picture, int x, int y) {
    const Vector3 own = ColorAt(picture, x, y);
    float contrast = 0;
    for (const auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
        const Vector3 other = ColorAt(picture, x + dx, y + dy);
        if (Brightness(other) > Brightness(own)) contrast += (other - own).Magnitude();
    }
    return 0.85f * Clamp01((contrast - 0.22f) / 0.55f);
}

/// The cover of a diagonal screen whose dots grow with the darkness.
float DotAt(int x, int y, float brightness) {
    const float cell = DotPitch * std::sqrt(2.f);
    const float distance = std::hypot(std::remainder((x + y) / cell, 1.f), std::remainder((x - y) / cell, 1.f));
    const float radius = 0.5f * Clamp01((0.8f - brightness) / 0.7f);
    return Clamp01((radius - distance) * DotPitch);
}

int FromEdge(const Bitmap& picture, int x, int y) {
    return std::min({x, y, picture.Width() - 1 - x, picture.Height() - 1 - y});
}

Vector3 PrintAt(const Bitmap& photograph, int x, int y) {
    const int fromEdge = FromEdge(photograph, x, y);
    if (fromEdge < MarginWidth) return Paper;
    if (fromEdge < MarginWidth + FrameWidth) return Ink;

    const Vector3 color = ColorAt(photograph, x, y);
    const float brightness = Brightness(color);
    const Vector3 grey = Vector3::One * brightness;
    const Vector3 printed = (grey + (color - grey) * Saturation) * Paper * (1.04f - 0.14f * DotAt(x, y, brightness));
    return printed + (Ink - printed) * LineAt(photograph, x, y);
}

}  // namespace

Bitmap Illustrate(const Bitmap& photograph) {
    Bitmap print(photograph.Width(), photograph.Height());
    for (int y = 0; y < print.Height(); ++y) {
        for (int x = 0; x < print.Width(); ++x) {
            const Vector3 color = PrintAt(photograph, x, y);
            const float alpha = FromEdge(print, x, y) < ClearWidth ? 0 : 1;
            print.At(x, y) = {ToByte(color.X), ToByte(color.Y), ToByte(color.Z), ToByte(alpha)};
        }
    }
    return print;
}

}  // namespace Tools
