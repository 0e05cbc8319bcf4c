/*
 * Converts between encoded images and a grid of pixels in memory by way of the stb libraries, and
 * edits that grid in place. Rows follow one another without gaps, four bytes a pixel, so decoding
 * and encoding can pass the whole block at once.
 */
#include "engine/platform/Bitmap.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/Errors.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

constexpr int Channels = sizeof(Pixel);

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) throw Base::ArgumentError(fmt::format("an image cannot be {}x{}", width, height));
    // Widened before multiplying, since 50000 x 50000 already overflows an `int`. The check for
    // negative sizes must come first, because the cast would turn them into huge ones.
    _pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::DecodePng(std::string_view bytes, std::size_t maxSize) {
    int width = 0, height = 0;
    const auto* packed = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb takes the length as an `int`, so at most `INT_MAX` bytes are looked at.
    const int packedSize = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    // Only the header is read here: 1000x1000 needs 4,000,000 bytes and is refused if `maxSize` is
    // one less. An unreadable header falls through to the decoder, whose failure is reported
    // below.
    if (stbi_info_from_memory(packed, packedSize, &width, &height, nullptr) &&
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * Channels > maxSize) {
        throw Base::FormatError(fmt::format("an image of {}x{} is larger than {} bytes", width, height, maxSize));
    }
    // Asking for `Channels` makes stb expand every image to four channels, so the copy below
    // matches in size. The pointer frees the pixels even if making the bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load_from_memory(packed, packedSize, &width, &height, nullptr, Channels), stbi_image_free};
    if (!decoded) throw Base::FormatError("not a readable image");
    Bitmap bitmap{width, height};
    std::memcpy(bitmap._pixels.data(), decoded.get(), bitmap.Pixels().size_bytes());
    return bitmap;
}

std::array<int, 2> Bitmap::SizeOfPng(std::string_view bytes) {
    int width = 0, height = 0;
    const auto* packed = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int packedSize = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    if (!stbi_info_from_memory(packed, packedSize, &width, &height, nullptr)) {
        throw Base::FormatError("not a readable image");
    }
    return {width, height};
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& path) {
    try {
        return DecodePng(Files::Read(path));
    } catch (const Base::FormatError& error) {
        throw Base::FormatError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string Bitmap::EncodePng() const {
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    std::string bytes;
    // The final 0 is the stride, which tells stb that the rows are packed tightly.
    if (_pixels.empty() || !stbi_write_png_to_func(append, &bytes, _width, _height, Channels, _pixels.data(), 0)) {
        throw Base::FormatError(fmt::format("cannot encode an image of {}x{}", _width, _height));
    }
    return bytes;
}

void Bitmap::WritePng(const std::filesystem::path& path) const {
    Files::Write(path, EncodePng());
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    // Visits only the overlap: a source 4 wide pasted at left -2 fills columns 0 and 1 from its
    // columns 2 and 3.
    for (int y = std::max(top, 0); y < std::min(top + source._height, _height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + source._width, _width); ++x) {
            At(x, y) = source.At(x - left, y - top);
        }
    }
}

void Bitmap::FlipVertically() {
    const auto row = [this](int y) { return _pixels.begin() + IndexOf(0, y); };
    // Stops at the middle: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < _height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
}

}  // namespace Engine
