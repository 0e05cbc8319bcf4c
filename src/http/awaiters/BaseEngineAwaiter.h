#pragma once

#include <exception>
#include <memory>
#include <string>

#include "base/Cancellation.h"
#include "http/async/EngineAsyncOperation.h"
#include "http/awaiters/IAwaiter.h"
#include "http/requests/RequestExtensions.h"

namespace Engine {
class DownloadHandler;
}

namespace Pluvo {

/// What every request over the engine's web request shares: cancellation, the memory and disk caches, progress,
/// conditions, hooks, errors and logging. A subclass says how to start the work and how to make its value.
class BaseEngineAwaiter : public IAwaiter {
public:
    BaseEngineAwaiter(RequestPointer request, const ValueType& resultType);
    ~BaseEngineAwaiter() override;

    bool IsCompleted() final;
    void OnCompleted(std::function<void()> continuation) final;
    std::any GetResult() final;

protected:
    virtual OperationPointer Awake() = 0;
    virtual std::any Map(const IAsyncOperation& completeOperation) = 0;

    /// Makes the awaiter's one web request, with the chain's verb and URL.
    Engine::WebRequest& CreateWebRequest(std::unique_ptr<Engine::DownloadHandler> handler);

    /// Starts the web request. The operation's result is that request.
    OperationPointer Send();
    /// As `Send`, but through the disk cache when the chain asks for that.
    OperationPointer SendCached();

    template <class T>
    T FetchHeader(std::string_view key) const {
        return RequestExtensions::FetchHeader<T>(_headers, key);
    }

    const IRequest& InputRequest() const { return *_inputRequest; }
    const ValueType& ResultType() const { return _resultType; }
    /// The context that was installed at the first poll.
    const Pluvo::Context& Context() const { return *_context; }

private:
    void Start();
    void LookUpMemoryCache();
    void StoreInMemoryCache(const std::any& value) const;
    OperationPointer SendUnlessCached(const IAsyncOperation* lookUp);
    OperationPointer StoreOnDisk(const OperationPointer& sent) const;
    void ThrowIfFailed(const Engine::WebRequest& webRequest) const;
    void CheckCondition(const Engine::WebRequest& webRequest) const;
    void Release();

    RequestPointer _inputRequest;
    const ValueType& _resultType;
    HeaderList _headers;
    std::shared_ptr<const Pluvo::Context> _context;
    Base::CancellationToken _cancelToken;
    /// Empty unless the chain asks for the memory cache.
    std::string _cacheKey;
    std::any _cachedResult;
    WebRequestPointer _webRequest;
    OperationPointer _operation;
    /// Why a send that had waited for the disk cache could not start.
    std::exception_ptr _sendFailure;
    bool _hasContinuation = false;
    /// The continuation and the progress reports.
    Base::SubscriptionGroup _subscriptions;
};

}  // namespace Pluvo
