/*
 * Completes an operation when the engine's sending ends, whether it succeeded or failed, so
 * whoever reads the result must check the web request.
 */
#include "http/async/EngineAsyncOperation.h"

#include "engine/platform/web/WebRequest.h"

namespace Pluvo {

EngineAsyncOperation::EngineAsyncOperation(WebRequestPointer request, const Base::Task<>& send)
    : _request(std::move(request)) {
    send.OnFinished([this] { Complete(_request); }).AddTo(_wait);
}

// Without a request, as for an asset load, progress jumps from 0 to 1.
float EngineAsyncOperation::Progress() const {
    return _request && !Done() ? _request->DownloadProgress() : MutableAsyncOperation::Progress();
}

}  // namespace Pluvo
