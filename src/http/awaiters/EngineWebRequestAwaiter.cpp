/*
 * Sends the chain's body, through the disk cache if enabled, and turns the buffered answer into a
 * value.
 */
#include "http/awaiters/EngineWebRequestAwaiter.h"

#include "engine/platform/web/WebRequest.h"
#include "http/async/AsyncExtensions.h"
#include "http/mappers/IMapper.h"
#include "http/requests/InternalHeaders.h"

namespace Pluvo {

OperationPointer EngineWebRequestAwaiter::Awake() {
    Engine::WebRequest& webRequest = CreateWebRequest(std::make_unique<Engine::DownloadHandlerBuffer>());
    webRequest.SetBody(std::string(TextOf(RequestExtensions::ResolveBody(InputRequest()))));
    return SendCached();
}

std::any EngineWebRequestAwaiter::Map(const IAsyncOperation& completeOperation) {
    const auto webRequest = AsyncExtensions::SafeResult<WebRequestPointer>(completeOperation);
    // Returned before any mapping, so neither the mapper nor the requested result type affects the
    // code.
    if (FetchHeader<bool>(InternalHeaders::ResponseCodeOnly)) return webRequest->ResponseCode();

    const std::string_view data = webRequest->Handler()->Data();
    // A response without a body, such as the answer to a HEAD request, gives the mapper its
    // headers instead.
    std::any raw = data.empty() ? std::any(webRequest->ResponseHeaders()) : std::any(BytesOf(data));
    return RequestExtensions::ResolveResultMapper(InputRequest(), Context())->FromResult(std::move(raw), ResultType());
}

}  // namespace Pluvo
