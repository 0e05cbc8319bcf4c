/*
 * Collects the settings of a request as nested link objects and hands the outermost one to an
 * executor. Each fluent method goes through `With`, which builds a new link around the current
 * pointer and wraps that link in a new `Request`. The links are const and shared, so one chain can
 * be the start of several others. `As` leaves the chain and gives the object to await.
 */
#pragma once

#include <concepts>
#include <memory>

#include "http/HttpException.h"
#include "http/requests/Decorators.h"
#include "http/requests/Executors.h"
#include "http/requests/Types.h"
#include "http/requests/Verbs.h"

namespace Pluvo {

/// Builds a chain of links around a request type. Every call gives a new chain, and nothing is sent until the
/// executor is awaited:
///     auto text = co_await Request(Text(url)).Get().Cache(Storage::Disk).As<std::string>();
class Request {
public:
    // `Link` is the static type of the argument and is stored by value, so pass the concrete link:
    // a derived object passed as its base would be sliced.
    template <std::derived_from<IRequest> Link>
    explicit Request(Link link) : _outermost(std::make_shared<const Link>(std::move(link))) {}

    /// Wraps the chain in any link whose constructor takes the next link first.
    template <std::derived_from<IRequest> Link, class... Arguments>
    Request With(Arguments&&... arguments) const {
        // A later call lies further out: `Request(Text(url)).Get().Timeout(limit)` is a `Timeout`
        // around a `Get` around a `Text`.
        return Request(Link(_outermost, std::forward<Arguments>(arguments)...));
    }

    // Inside the class these names mean the methods, so the link types need their `Pluvo::`
    // prefix.
    Request Get(const ProgressRef& progress = {}) const { return With<Pluvo::Get>(progress); }
    Request Post(const ProgressRef& progress = {}) const { return With<Pluvo::Post>(progress); }
    Request Put(const ProgressRef& progress = {}) const { return With<Pluvo::Put>(progress); }
    Request Patch(const ProgressRef& progress = {}) const { return With<Pluvo::Patch>(progress); }
    Request Delete(const ProgressRef& progress = {}) const { return With<Pluvo::Delete>(progress); }
    Request Create(const ProgressRef& progress = {}) const { return With<Pluvo::Create>(progress); }

    Request Basic(const std::string& user, const std::string& password) const {
        return With<Pluvo::Basic>(user, password);
    }
    Request Bearer(const std::string& authToken) const { return With<Pluvo::Bearer>(authToken); }
    Request Cache(Storage type, Base::TimeSpan ttl = {}) const { return With<Pluvo::Cache>(type, ttl); }
    Request Cancel(const Base::CancellationToken& token) const { return With<Pluvo::Cancel>(token); }
    Request Code() const { return With<Pluvo::Code>(); }
    Request Match(const Condition& condition) const { return With<Pluvo::Match>(condition); }
    Request Hook(Callback callback) const { return With<Pluvo::Hook>(std::move(callback)); }
    Request Timeout(Base::TimeSpan limit) const { return With<Pluvo::Timeout>(limit); }

    template <class T>
    Pluvo::As<T> As() const {
        return Pluvo::As<T>(_outermost);
    }

    // The reference lives only as long as some chain or executor shares the link.
    const IRequest& Outermost() const { return *_outermost; }

private:
    // Set by the constructor; a moved-from `Request` holds null and must not be used.
    RequestPointer _outermost;
};

}  // namespace Pluvo
