/*
 * Turns the arguments of each link into a header list that is fixed at construction. Plain HTTP
 * headers and entries under InternalHeaders names, which can hold flags, numbers or whole objects,
 * travel in the same list. Headers reports only a link's own list, so seeing them all takes a walk
 * along Next.
 */
#include "http/requests/Decorators.h"

#include <algorithm>
#include <climits>

#include "base/Errors.h"
#include "http/requests/InternalHeaders.h"
#include "http/utils/Crypto.h"

namespace Pluvo {
namespace {

constexpr int NoMaxAge = -1;

// Whole milliseconds, cut to the range of int: 90 seconds gives 90000, while 30 days, or
// 2592000000, becomes INT_MAX. A span of zero gives NoMaxAge.
int MaxAgeOf(Base::TimeSpan ttl) {
    if (ttl == Base::TimeSpan::Zero()) return NoMaxAge;
    const std::int64_t milliseconds = ttl.Ticks() / Base::TimeSpan::TicksPerMillisecond;
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, INT_MIN, INT_MAX));
}

HeaderList CacheHeaders(Storage type, Base::TimeSpan ttl) {
    HeaderList headers;
    switch (type) {
        case Storage::Memory: headers.emplace_back(InternalHeaders::MemoryCacheEnabled, true); break;
        case Storage::Disk: headers.emplace_back(InternalHeaders::DiskCacheEnabled, true); break;
        case Storage::Native: headers.emplace_back(InternalHeaders::NativeCacheEnabled, true); break;
    }
    if (const int maxAge = MaxAgeOf(ttl); maxAge != NoMaxAge) {
        headers.emplace_back(InternalHeaders::CacheItemMaxAge, maxAge);
    }
    return headers;
}

std::string_view HeaderNameOf(If type) {
    switch (type) {
        case If::Match: return "If-Match";
        case If::NoneMatch: return "If-None-Match";
        case If::UnmodifiedSince: return "If-Unmodified-Since";
        case If::ModifiedSince: return "If-Modified-Since";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    throw Base::NotSupportedError("unknown type of condition");
}

HeaderList MatchHeaders(const Condition& condition) {
    HeaderList headers;
    if (!condition.Value.empty()) headers.emplace_back(HeaderNameOf(condition.Type), condition.Value);
    // Added even when there is no tag or date to send, so that OnValueChanged still travels with
    // the request.
    headers.emplace_back(InternalHeaders::ConditionObject, condition);
    return headers;
}

}  // namespace

// The first colon ends the user name, so the name itself may hold none, though the password may.
Basic::Basic(RequestPointer next, const std::string& userName, const std::string& password)
    : Decorator(std::move(next), {{"Authorization", "Basic " + Crypto::ToBase64(userName + ':' + password)}}) {}

Bearer::Bearer(RequestPointer next, const std::string& authToken)
    : Decorator(std::move(next), {{"Authorization", "Bearer " + authToken}}) {}

Cache::Cache(RequestPointer next, Storage type, Base::TimeSpan ttl)
    : Decorator(std::move(next), CacheHeaders(type, ttl)) {}

Cancel::Cancel(RequestPointer next, Base::CancellationToken token)
    : Decorator(std::move(next), {{InternalHeaders::CancelToken, std::move(token)}}) {}

Code::Code(RequestPointer next)
    : Decorator(std::move(next), {{"Accept", "*/*"}, {InternalHeaders::ResponseCodeOnly, true}}) {}

Match::Match(RequestPointer next, const Condition& condition) : Decorator(std::move(next), MatchHeaders(condition)) {}

Hook::Hook(RequestPointer next, Callback callback)
    : Decorator(std::move(next), {{InternalHeaders::HookObject, std::move(callback)}}) {}

// A zero limit comes back from MaxAgeOf as -1, and the maximum turns that and other negative
// values into 0.
Timeout::Timeout(RequestPointer next, Base::TimeSpan limit)
    : Decorator(std::move(next), {{InternalHeaders::RequestTimeout, std::max(MaxAgeOf(limit), 0)}}) {}

}  // namespace Pluvo
