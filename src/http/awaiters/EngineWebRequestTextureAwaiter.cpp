/*
 * Downloads an image through the engine's texture handler. Awake builds the request around that
 * handler and sends it, and Map later takes the finished texture out of the same handler.
 */
#include "http/awaiters/EngineWebRequestTextureAwaiter.h"

#include "engine/platform/web/DownloadHandlerTexture.h"
#include "engine/platform/web/WebRequest.h"
#include "http/async/AsyncExtensions.h"
#include "http/requests/InternalHeaders.h"

namespace Pluvo {

OperationPointer EngineWebRequestTextureAwaiter::Awake() {
    const bool isReadable = FetchHeader<bool>(InternalHeaders::TextureReadable);
    CreateWebRequest(std::make_unique<Engine::DownloadHandlerTexture>(isReadable));
    return SendCached();
}

std::any EngineWebRequestTextureAwaiter::Map(const IAsyncOperation& completeOperation) {
    const auto webRequest = AsyncExtensions::UnsafeResult<WebRequestPointer>(&completeOperation);
    // The result is empty when there is no request, the handler is of another type or it holds no
    // texture.
    const auto* handler = webRequest ? dynamic_cast<Engine::DownloadHandlerTexture*>(webRequest->Handler()) : nullptr;
    return handler && handler->Texture() ? handler->Texture() : std::any();
}

}  // namespace Pluvo
