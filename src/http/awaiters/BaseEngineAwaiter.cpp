/*
 * Drives one request from the first poll to its value. `IsCompleted` starts the work,
 * `OnCompleted` registers a continuation while it runs, and `GetResult` checks the response, maps
 * it and releases everything. A memory cache hit skips the web request altogether, while the disk
 * cache works inside the operation as a queue of look-up, send and store. Subclasses supply
 * `Awake`, which must call `CreateWebRequest` before `Send` or `SendCached`, and `Map`, which sees
 * only the finished operation.
 */
#include "http/awaiters/BaseEngineAwaiter.h"

#include <utility>

#include "engine/platform/web/WebRequest.h"
#include "http/Context.h"
#include "http/async/AsyncExtensions.h"
#include "http/async/AsyncOperationQueue.h"
#include "http/awaiters/EngineWebRequestExtensions.h"
#include "http/awaiters/EngineWebRequestReporter.h"
#include "http/caches/DiskCache.h"
#include "http/caches/MemoryCache.h"
#include "http/requests/InternalHeaders.h"
#include "http/utils/Crypto.h"
#include "http/utils/LogText.h"

namespace Pluvo {

using namespace EngineWebRequestExtensions;
using AsyncExtensions::UnsafeResult;

// The result type is kept by reference and must outlive the awaiter. The headers are resolved
// once, from the request stored just before them.
BaseEngineAwaiter::BaseEngineAwaiter(RequestPointer request, const ValueType& resultType)
    : _inputRequest(std::move(request)),
      _resultType(resultType),
      _headers(RequestExtensions::ResolveHeaders(*_inputRequest)) {}

BaseEngineAwaiter::~BaseEngineAwaiter() {
    Release();
}

// The first call starts the work. Afterwards, having no operation counts as completed, which is
// how a memory cache hit is reported.
bool BaseEngineAwaiter::IsCompleted() {
    _cancelToken.ThrowIfCancellationRequested();
    if (!_context) Start();
    return !_operation || _operation->Done();
}

void BaseEngineAwaiter::Start() {
    // Set before anything else, because the cache look-up and `Awake` read the context, and
    // because a set context marks the request as started.
    _context = Pluvo::Context::Required();
    _context->Log(RequestExtensions::AsJson(*_inputRequest, LogText::BodySize));
    _cancelToken = RequestExtensions::FetchCancelToken(*_inputRequest);
    if (RequestExtensions::IsMemoryCacheEnabled(*_inputRequest)) LookUpMemoryCache();
    if (_cachedResult.has_value()) return;
    // The check in `IsCompleted` ran before the token was fetched, so a token cancelled beforehand
    // is first noticed here, before anything is sent.
    _cancelToken.ThrowIfCancellationRequested();
    _operation = Awake();
}

// Call this only after `IsCompleted` gave false: completion is not replayed, so a continuation
// added to a finished operation would not run.
void BaseEngineAwaiter::OnCompleted(std::function<void()> continuation) {
    if (_cancelToken.IsCancellationRequested()) {
        Release();
        throw Base::Cancelled();
    }
    if (!_operation) throw Base::InvalidOperationError("the request is not running");
    _hasContinuation = true;
    _operation->OnComplete(std::move(continuation)).AddTo(_subscriptions);
}

std::any BaseEngineAwaiter::GetResult() {
    // Runs on every way out, exceptions included. The result of a sent request can thus be read
    // once; a second read finds no operation and throws.
    const Base::Finally release([this] { Release(); });
    _cancelToken.ThrowIfCancellationRequested();
    if (_cachedResult.has_value()) return _cachedResult;
    // Comes before the operation is looked at, because the queue still finishes after a failed
    // start, with a result that is not a response.
    if (_sendFailure) std::rethrow_exception(_sendFailure);
    if (!_operation || !_operation->Done()) throw Base::InvalidOperationError("the request has no result to read");

    // Null when the operation ended with something else, such as a bundle's manifest; the hook is
    // then handed null and the response checks are skipped.
    const auto webRequest = UnsafeResult<WebRequestPointer>(_operation.get());
    RequestExtensions::CallOnOnResponseReceived(*_inputRequest, webRequest.get());
    if (webRequest) {
        // Follows the hook, so the hook also sees failed responses.
        ThrowIfFailed(*webRequest);
        if (!_hasContinuation) _context->Log(AsJson(*webRequest, LogText::BodySize));
        CheckCondition(*webRequest);
    }
    std::any value = Map(*_operation);
    // The key is set only if the chain asked for the memory cache. Failed requests have thrown by
    // now and are not stored.
    if (!_cacheKey.empty()) StoreInMemoryCache(value);
    return value;
}

void BaseEngineAwaiter::ThrowIfFailed(const Engine::WebRequest& webRequest) const {
    const auto failure = AsException(webRequest);
    if (!failure) return;
    _context->Log(HttpExceptionExtensions::AsJson(*failure));
    throw *failure;
}

// With a condition value of `a1`, a 304 throws `NotModifiedException`, while a 200 whose `ETag` is
// `b2` passes `b2` to `OnValueChanged` and goes on to the mapping.
void BaseEngineAwaiter::CheckCondition(const Engine::WebRequest& webRequest) const {
    const auto condition = RequestExtensions::FetchConditionObject(*_inputRequest);
    if (!condition) return;
    if (NotModified(webRequest)) {
        throw NotModifiedException(webRequest.Url(), "content with given tag was not modified.",
                                   webRequest.ResponseHeaders());
    }
    const auto tag = Engine::FindHeader(webRequest.ResponseHeaders(), "ETag");
    if (tag != condition->Value && condition->OnValueChanged) condition->OnValueChanged(tag);
}

void BaseEngineAwaiter::LookUpMemoryCache() {
    if (!_context->MemoryCache()) {
        throw Base::InvalidOperationError("memory cache operation requested, but cache is not initialized");
    }
    // The resolved URL alone makes the key; verb and headers play no part in it.
    _cacheKey = Crypto::Sha256(RequestExtensions::ResolveUrl(*_inputRequest));
    _cachedResult = _context->MemoryCache()->Get(_cacheKey);
}

void BaseEngineAwaiter::StoreInMemoryCache(const std::any& value) const {
    const int maxAge = RequestExtensions::FetchCacheItemMaxAge(*_inputRequest);
    // An age of 30 is passed on as 30, but 0 becomes `nullopt`, meaning that the chain set no age.
    _context->MemoryCache()->Put(_cacheKey, value, maxAge != 0 ? std::optional(maxAge) : std::nullopt);
}

// The returned reference is good until `Release` disposes of the request. The header holds the
// timeout in milliseconds, so 2500 means two and a half seconds.
Engine::WebRequest& BaseEngineAwaiter::CreateWebRequest(std::unique_ptr<Engine::DownloadHandler> handler) {
    _webRequest = Engine::WebRequest::Create(RequestExtensions::ResolveUrl(*_inputRequest),
                                             RequestExtensions::ResolveVerb(*_inputRequest), std::move(handler));
    _webRequest->SetMaxResponseSize(RequestExtensions::MaxResponseSizeOf(*_inputRequest));
    _webRequest->SetTimeout(std::chrono::milliseconds(FetchHeader<int>(InternalHeaders::RequestTimeout)));
    return *_webRequest;
}

OperationPointer BaseEngineAwaiter::Send() {
    // The hook runs before `AppendHeaders`, so the chain's own headers are set after whatever the
    // hook changed.
    RequestExtensions::CallOnBeforeRequestSent(*_inputRequest, *_webRequest);
    if (const auto progress = FetchHeader<ProgressRef>(InternalHeaders::ProgressObject); !progress.expired()) {
        // Kept with the continuation, so that `Release` also ends the progress reports.
        EngineWebRequestReporter::AddReporterRef(progress, _webRequest).AddTo(_subscriptions);
    }
    AppendHeaders(*_webRequest, _headers);
    return std::make_shared<EngineAsyncOperation>(_webRequest, _webRequest->SendAsync());
}

// The steps capture `this` and use `_webRequest`, so the queue must not outlive the awaiter's hold
// on either.
OperationPointer BaseEngineAwaiter::SendCached() {
    if (!FetchHeader<bool>(InternalHeaders::DiskCacheEnabled)) return Send();
    if (!_context->DiskCache()) {
        throw Base::InvalidOperationError("disk cache operation requested, but cache is not initialized");
    }
    // The entry is not locked while it is read: the look-up makes it the last to be evicted, and a newer copy replaces
    // its file in one step.
    return std::make_shared<AsyncOperationQueue>(std::deque<AsyncOperationQueue::Step>{
        [this](const OperationPointer&) { return _context->DiskCache()->Get(_webRequest->Url()); },
        [this](const OperationPointer& lookUp) { return SendUnlessCached(lookUp.get()); },
        [this](const OperationPointer& sent) { return StoreOnDisk(sent); }});
}

// A condition with a value needs the server's answer, so the cached copy is then ignored.
// Otherwise a hit replaces the URL with that of the copy and the same web request reads it. A null
// look-up counts as a miss.
OperationPointer BaseEngineAwaiter::SendUnlessCached(const IAsyncOperation* lookUp) {
    try {
        const auto condition = RequestExtensions::FetchConditionObject(*_inputRequest);
        const bool mustAskServer = condition && !condition->Value.empty();
        const auto cachedCopy = UnsafeResult<std::string>(lookUp);
        if (!mustAskServer && !cachedCopy.empty()) _webRequest->SetUrl(cachedCopy);
        return Send();
    } catch (...) {
        // Thrown from here, it would leave the queue unfinished and the caller waiting for ever.
        _sendFailure = std::current_exception();
        return std::make_shared<CompleteAsyncOperation>();
    }
}

OperationPointer BaseEngineAwaiter::StoreOnDisk(const OperationPointer& sent) const {
    const auto webRequest = UnsafeResult<WebRequestPointer>(sent.get());
    // Handing back `sent`, which is already done, makes the queue end with its result. A copy read
    // from disk has a file URL and is not stored again.
    if (!webRequest || LocalOrCached(*webRequest) || Redirect(*webRequest) || !Success(*webRequest)) return sent;
    return _context->DiskCache()->Put(webRequest);
}

void BaseEngineAwaiter::Release() {
    // Subscriptions go first, so that disposing of the request cannot call the continuation. The
    // member is emptied before `Dispose`, so a repeated `Release` does nothing.
    _subscriptions.Clear();
    _operation = nullptr;
    if (_webRequest) std::exchange(_webRequest, nullptr)->Dispose();
}

}  // namespace Pluvo
