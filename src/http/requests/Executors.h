#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Task.h"
#include "engine/platform/web/HeaderMap.h"
#include "http/requests/BaseRequest.h"
#include "http/utils/Unbox.h"
#include "http/utils/ValueType.h"

// The links that make a chain awaitable.
namespace Pluvo {

/// What asking for a `T` gives: records and engine objects such as bundles come shared, other values as they are.
template <class T>
using ResultOf = std::conditional_t<std::is_copy_constructible_v<T>, Base::ReadResult<T>, std::shared_ptr<T>>;

/// Runs the chain through the awaiter that the installed context has for it.
Base::Task<std::any> ExecuteAsync(RequestPointer request, const ValueType* resultType);

/// Ends a chain. Each await sends the request anew.
template <class T>
class As : public BaseRequest {
public:
    using Result = ResultOf<T>;

    explicit As(RequestPointer next) : BaseRequest(std::move(next)) {}

    Base::Task<Result> SendAsync() const {
        co_return Unbox<Result>(co_await ExecuteAsync(Copy(), &ValueType::Of<Result>()));
    }

    auto operator co_await() const { return SendAsync().operator co_await(); }

private:
    /// The awaiter outlives an executor that is a temporary.
    virtual RequestPointer Copy() const { return std::make_shared<As>(*this); }
};

/// A HEAD request in one link, which can be awaited as it is or be decorated further.
template <class Self, class T>
class HeadRequest : public As<T> {
public:
    explicit HeadRequest(std::string url) : As<T>(nullptr), _url(std::move(url)) {}

    std::string Verb() const final { return "HEAD"; }
    std::string Url() const final { return _url; }

private:
    RequestPointer Copy() const final { return std::make_shared<Self>(_url); }

    std::string _url;
};

/// Gives all the response headers.
struct Head final : HeadRequest<Head, Engine::HeaderMap> {
    using HeadRequest::HeadRequest;
};

/// Gives "Content-Length", or 0.
struct Length final : HeadRequest<Length, std::int64_t> {
    using HeadRequest::HeadRequest;
};

/// Gives "Content-Type", or none.
struct ContentType final : HeadRequest<ContentType, std::optional<std::string>> {
    using HeadRequest::HeadRequest;
};

}  // namespace Pluvo
