/*
 * Decodes the body away from the caller while keeping its encoded bytes.
 */
#include "engine/platform/web/DownloadHandlerTexture.h"

#include "engine/platform/web/WorkerPool.h"

namespace Engine {

Base::Task<> DownloadHandlerTexture::ReceiveAsync(std::string body) {
    // Copied first, because the next statement moves `body` into the worker's task.
    _data = body;
    _texture = co_await WorkerPool::Current().RunAsync([png = std::move(body), isReadable = _isReadable] {
        return std::make_shared<DownloadedTexture>(Bitmap::DecodePng(png, MaxPixelBytes), isReadable);
    });
}

}  // namespace Engine
