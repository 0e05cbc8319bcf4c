/*
 * Flattens a chain into a list of links and answers each question about the request by walking it.
 * The innermost non-empty verb, URL and body win, while headers are joined outermost first and
 * looked up by first match. Settings such as the cache age, the cancel token and the hooks travel
 * as such headers. Awaiters and mappers are found by asking the context about the class of one
 * link after another. Nothing is kept between calls, so each one walks the chain again.
 */
#include "http/requests/RequestExtensions.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>

#include "base/Text.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/web/FileUrl.h"
#include "engine/scene/bundles/Hash128.h"
#include "http/Context.h"
#include "http/requests/Executors.h"
#include "http/requests/InternalHeaders.h"
#include "http/requests/Types.h"
#include "http/utils/LogText.h"

namespace Pluvo {
namespace RequestExtensions {
namespace {

// True when the link is one of these classes or derives from one.
template <class... Types>
bool IsAny(const IRequest* link) {
    return ((dynamic_cast<const Types*>(link) != nullptr) || ...);
}

// Each non-empty value overwrites the one from further out: "POST", "GET" and "", outermost first,
// give "GET". If no link has one, the result is empty.
template <class Value>
Value Innermost(const IRequest& request, Value (IRequest::*property)() const) {
    Value innermost;
    for (const IRequest* link : LeftToRight(request)) {
        if (Value value = (link->*property)(); !value.empty()) innermost = std::move(value);
    }
    return innermost;
}

std::string Required(std::string value, const std::string& name) {
    if (value.empty()) throw Base::InvalidOperationError("no link of the request has a " + name);
    return value;
}

// Without such a header the result is `T{}`, so false for a `bool` and 0 for an `int`.
template <class T>
T Fetch(const IRequest& request, std::string_view key) {
    return FetchHeader<T>(ResolveHeaders(request), key);
}

// Tries one type after another, because `any_cast` matches only the exact type. A value of any
// other type is shown by its class name.
Base::Json ValueJson(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* number = std::any_cast<int>(&value)) return *number;
    if (const auto* number = std::any_cast<std::uint32_t>(&value)) return *number;
    if (const auto* hash = std::any_cast<Engine::Hash128>(&value)) return hash->ToString();
    return value.has_value() ? Base::ClassName(value.type()) : "";
}

// HTTP header names ignore case, so "authorization" must match too.
bool IsCredential(const Header& header) {
    return Base::EqualsIgnoreCase(header.Name, "Authorization");
}

// The order of `links` decides which mapper wins, so callers pass the end of the chain that has
// priority first.
std::unique_ptr<IMapper> FirstMapper(const std::vector<const IRequest*>& links, const Context& context,
                                     const char* notFound) {
    for (const IRequest* link : links) {
        if (const MapperKind make = context.ResolveMapper(typeid(*link))) return make();
    }
    throw Base::InvalidOperationError(notFound);
}

}  // namespace

// The pointers are borrowed from the chain, which must outlive them. The list always holds at
// least the request itself, so `back()` on it is valid.
std::vector<const IRequest*> LeftToRight(const IRequest& request) {
    std::vector<const IRequest*> links;
    for (const IRequest* link = &request; link; link = link->Next()) links.push_back(link);
    return links;
}

std::string ResolveVerb(const IRequest& request) {
    return Required(Innermost(request, &IRequest::Verb), "verb");
}

// The prefix is replaced only on resolving, so the links keep the URL as it was given.
std::string ResolveUrl(const IRequest& request) {
    return UrlExtensions::NormalizeStreamingAssetsUrl(Required(Innermost(request, &IRequest::Url), "URL"));
}

// The bytes are not copied: the view points into the link that holds them.
ByteView ResolveBody(const IRequest& request) {
    return Innermost(request, &IRequest::Body);
}

HeaderList ResolveHeaders(const IRequest& request) {
    HeaderList headers;
    // `Headers()` returns a new list on each call, so moving out of it leaves the link unchanged.
    for (const IRequest* link : LeftToRight(request)) std::ranges::move(link->Headers(), std::back_inserter(headers));
    return headers;
}

bool IsMemoryCacheEnabled(const IRequest& request) {
    return Fetch<bool>(request, InternalHeaders::MemoryCacheEnabled);
}

int FetchCacheItemMaxAge(const IRequest& request) {
    return Fetch<int>(request, InternalHeaders::CacheItemMaxAge);
}

std::size_t MaxResponseSizeOf(const IRequest& request) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    const IRequest* innermost = LeftToRight(request).back();
    if (IsAny<Text, Json>(innermost)) return 16 * MiB;
    if (IsAny<Texture>(innermost)) return 32 * MiB;
    if (IsAny<Head, Length, ContentType>(innermost)) return MiB;
    // A new request type gets this limit unless it is added above.
    return 64 * MiB;
}

Base::CancellationToken FetchCancelToken(const IRequest& request) {
    return Fetch<Base::CancellationToken>(request, InternalHeaders::CancelToken);
}

// Unboxing to an optional accepts a header that holds either an optional or a bare `Condition`.
std::optional<Condition> FetchConditionObject(const IRequest& request) {
    return Fetch<std::optional<Condition>>(request, InternalHeaders::ConditionObject);
}

// Hooks of several links do not add up: only the outermost hook header is used.
void CallOnBeforeRequestSent(const IRequest& request, Engine::WebRequest& webRequest) {
    const auto hook = Fetch<Callback>(request, InternalHeaders::HookObject);
    if (hook.OnBeforeRequestSent) hook.OnBeforeRequestSent(webRequest);
}

void CallOnOnResponseReceived(const IRequest& request, Engine::WebRequest* webRequest) {
    const auto hook = Fetch<Callback>(request, InternalHeaders::HookObject);
    if (hook.OnResponseReceived) hook.OnResponseReceived(webRequest);
}

// Texts are returned bare, since `dump` would put quotes around them. A flag gives "true", the
// number 5 gives "5".
std::string ValueText(const Header& header) {
    const Base::Json value = ValueJson(header.Value);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Throws for a chain without a verb or URL, as resolving them does.
std::string AsJson(const IRequest& request, std::size_t bodySize) {
    Base::Json json{{"verb", ResolveVerb(request)}, {"url", ResolveUrl(request)}};
    for (const IRequest* link : LeftToRight(request)) {
        const std::string name = Base::ClassName(typeid(*link));
        // Drops template arguments, so "As<X>" becomes "As". Without a "<", `find` gives `npos`
        // and the whole name stays.
        json["request"].push_back(name.substr(0, name.find('<')));
    }
    if (const ByteView body = ResolveBody(request); !body.empty()) {
        // The cut may split a multi-byte character; `LogText::Of` replaces the broken rest.
        json["body"] = LogText::FirstBytes(TextOf(body), bodySize);
    }
    for (const Header& header : ResolveHeaders(request)) {
        // Assigning overwrites, so of headers with the same name the innermost one is logged.
        json["headers"][header.Name] = IsCredential(header) ? Base::Json("<redacted>") : ValueJson(header.Value);
    }
    return LogText::Of(json);
}

std::unique_ptr<IAwaiter> ResolveAwaiter(RequestPointer request, const ValueType& resultType, const Context& context) {
    for (const IRequest* link : LeftToRight(*request)) {
        // The request is moved only on the way out, so no link is touched after it.
        if (const AwaiterKind make = context.ResolveAwaiter(typeid(*link))) return make(std::move(request), resultType);
    }
    throw Base::InvalidOperationError("[resolve awaiter]: awaiter not found");
}

std::unique_ptr<IMapper> ResolveBodyMapper(const IRequest& request, const Context& context) {
    auto links = LeftToRight(request);
    std::ranges::reverse(links);
    return FirstMapper(links, context, "[resolve body mapper]: mapper of not found");
}

std::unique_ptr<IMapper> ResolveResultMapper(const IRequest& request, const Context& context) {
    return FirstMapper(LeftToRight(request), context, "[resolve result mapper]: result of not found");
}

}  // namespace RequestExtensions

std::string UrlExtensions::NormalizeStreamingAssetsUrl(std::string_view url) {
    if (!url.starts_with(StreamingAssetsPrefix)) return std::string(url);
    const auto& assetFolder = Base::Runtime::Current().Instance<Engine::PlatformFacts>().AssetFolder;
    return Base::Replace(url, StreamingAssetsPrefix, Engine::FileUrlOf(assetFolder) + '/');
}

}  // namespace Pluvo
