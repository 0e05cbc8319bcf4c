#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Cancellation.h"
#include "base/TimeSpan.h"
#include "http/requests/BaseRequest.h"

namespace Engine {
class WebRequest;
}

// Links that only add headers.
namespace Pluvo {

enum class Storage {
    /// Mapped results, by URL alone.
    Memory,
    /// Response bodies, across runs.
    Disk,
    /// The engine's bundle cache.
    Native
};

enum class If { Match, NoneMatch, UnmodifiedSince, ModifiedSince };

/// Makes a request conditional. A 304 answer then throws `NotModifiedException`.
struct Condition {
    If Type = If::Match;
    /// The tag or date to send; none is sent when it is empty.
    std::string Value;
    /// Is told the answer's "ETag", or that it has none, when that is not `Value`.
    std::function<void(const std::optional<std::string>& tag)> OnValueChanged;
};

/// What a `Hook` calls with the engine's web request. Either may be unset.
struct Callback {
    std::function<void(Engine::WebRequest&)> OnBeforeRequestSent;
    /// Also called for a failed request. Null when the awaiter's last step was no transfer.
    std::function<void(Engine::WebRequest*)> OnResponseReceived;
};

/// A link whose headers are fixed when it is made.
class Decorator : public BaseRequest {
public:
    HeaderList Headers() const final { return _headers; }

protected:
    Decorator(RequestPointer next, HeaderList headers) : BaseRequest(std::move(next)), _headers(std::move(headers)) {}

private:
    HeaderList _headers;
};

struct Basic final : Decorator {
    Basic(RequestPointer next, const std::string& userName, const std::string& password);
};

struct Bearer final : Decorator {
    Bearer(RequestPointer next, const std::string& authToken);
};

struct Cache final : Decorator {
    /// The lifetime applies to the memory cache. Zero leaves it to the cache.
    Cache(RequestPointer next, Storage type, Base::TimeSpan ttl = {});
};

/// A transfer in flight is not stopped: the waiter is cancelled when it ends.
struct Cancel final : Decorator {
    Cancel(RequestPointer next, Base::CancellationToken token);
};

/// Makes the result the response code, as an `int`.
struct Code final : Decorator {
    explicit Code(RequestPointer next);
};

struct Match final : Decorator {
    Match(RequestPointer next, const Condition& condition);
};

struct Hook final : Decorator {
    Hook(RequestPointer next, Callback callback);
};

/// Fails the request with an `HttpException` once it has taken this long, however steadily its bytes arrive.
struct Timeout final : Decorator {
    Timeout(RequestPointer next, Base::TimeSpan limit);
};

}  // namespace Pluvo
