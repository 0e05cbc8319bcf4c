#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Eight bits a channel, as shown (sRGB), with straight alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// An image in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Throws a `FormatError` for anything but a readable image, and for one whose pixels would take more than
    /// `maxSize` bytes, before they are unpacked.
    static Bitmap DecodePng(std::string_view bytes, std::size_t maxSize = SIZE_MAX);
    /// The width and height of an image, read from its header without unpacking it. Throws a `FormatError` for
    /// anything but a readable image.
    static std::array<int, 2> SizeOfPng(std::string_view bytes);
    static Bitmap ReadPng(const std::filesystem::path& path);
    std::string EncodePng() const;
    /// Makes the missing folders first.
    void WritePng(const std::filesystem::path& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    std::span<Pixel> Pixels() { return _pixels; }

    /// Copies another image in with its top left corner at the place. What does not fit is cut off.
    void Paste(const Bitmap& source, int left, int top);
    void FlipVertically();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
