#pragma once

#include <memory>

#include "engine/platform/Bitmap.h"
#include "engine/platform/web/DownloadHandler.h"

namespace Engine {

/// An image from the web.
struct DownloadedTexture {
    DownloadedTexture(Bitmap image, bool isReadable) : Image(std::move(image)), IsReadable(isReadable) {}
    DownloadedTexture(const DownloadedTexture&) = delete;

    Bitmap Image;
    /// Whether the pixels are to be kept once they are on the graphics card.
    bool IsReadable;
};

/// Decodes a PNG image on the worker pool.
class DownloadHandlerTexture final : public DownloadHandler {
public:
    /// A larger image (more than 4096 by 4096) fails the request before it is unpacked.
    static constexpr std::size_t MaxPixelBytes = std::size_t{64} << 20;

    explicit DownloadHandlerTexture(bool isReadable) : _isReadable(isReadable) {}

    Base::Task<> ReceiveAsync(std::string body) override;
    std::string_view Data() const override { return _data; }

    /// Null unless the download succeeded.
    const std::shared_ptr<DownloadedTexture>& Texture() const { return _texture; }

private:
    bool _isReadable;
    std::string _data;
    std::shared_ptr<DownloadedTexture> _texture;
};

}  // namespace Engine
