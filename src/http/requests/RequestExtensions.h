#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "http/requests/Decorators.h"
#include "http/requests/IRequest.h"
#include "http/utils/Unbox.h"

namespace Pluvo {

class Context;
class IAwaiter;
class IMapper;
class ValueType;

/// Resolves a chain, given by its outermost link, into what is to be sent.
namespace RequestExtensions {

/// The links, outermost first.
std::vector<const IRequest*> LeftToRight(const IRequest& request);

/// The innermost link that has one decides these. A chain without a verb or URL throws `InvalidOperationError`.
std::string ResolveVerb(const IRequest& request);
std::string ResolveUrl(const IRequest& request);
ByteView ResolveBody(const IRequest& request);

/// Every link's headers, outermost first, repeats included.
HeaderList ResolveHeaders(const IRequest& request);

/// The value of the first header of that name, so the outermost link decides.
template <class T>
T FetchHeader(const HeaderList& headers, std::string_view key, T defaultValue = {}) {
    const auto found = std::ranges::find(headers, key, &Header::Name);
    return found != headers.end() && found->Value.has_value() ? Unbox<T>(found->Value) : defaultValue;
}

bool IsMemoryCacheEnabled(const IRequest& request);
/// In milliseconds; 0 when the chain sets none.
int FetchCacheItemMaxAge(const IRequest& request);
Base::CancellationToken FetchCancelToken(const IRequest& request);
std::optional<Condition> FetchConditionObject(const IRequest& request);

/// The most that an answer to the chain may decode to, by its request type: 16 MiB for `Text` and `Json`, 32 MiB for
/// `Texture`, 64 MiB for `Bytes` and bundles, 1 MiB for the header requests.
std::size_t MaxResponseSizeOf(const IRequest& request);

void CallOnBeforeRequestSent(const IRequest& request, Engine::WebRequest& webRequest);
void CallOnOnResponseReceived(const IRequest& request, Engine::WebRequest* webRequest);

/// A header's value as it is sent or logged.
std::string ValueText(const Header& header);

/// The request for a log line, with at most `bodySize` bytes of its body and without its credentials.
std::string AsJson(const IRequest& request, std::size_t bodySize);

/// The outermost link with an entry in the context decides the awaiter and the result mapper, the innermost the body
/// mapper. Each call makes a new one.
std::unique_ptr<IAwaiter> ResolveAwaiter(RequestPointer request, const ValueType& resultType, const Context& context);
std::unique_ptr<IMapper> ResolveBodyMapper(const IRequest& request, const Context& context);
std::unique_ptr<IMapper> ResolveResultMapper(const IRequest& request, const Context& context);

}  // namespace RequestExtensions

namespace UrlExtensions {

inline constexpr std::string_view StreamingAssetsPrefix = "assets://";

/// Points a URL that begins with "assets://" into the asset folder, and leaves any other as it is.
std::string NormalizeStreamingAssetsUrl(std::string_view url);

}  // namespace UrlExtensions
}  // namespace Pluvo
