#pragma once

#include <typeinfo>
#include <vector>

#include "base/Service.h"
#include "framework/store/IFilter.h"

namespace Tarnis {

class ILoggerService;

/// Passes what every inner filter passes. It asks them in order and stops at the first that says no.
class CompositeFilter final : public IFilter {
public:
    class Builder;

    bool Apply(const Shared<Product>& product) const override;

private:
    std::vector<Shared<IFilter>> _filters;
    Service<ILoggerService> _logger;
};

/// Puts a composite together, from nothing or from a copy of another.
class CompositeFilter::Builder {
public:
    Builder() = default;
    explicit Builder(CompositeFilter composite) : _composite(std::move(composite)) {}

    Builder& Enable(Shared<IFilter> filter);

    /// Removes the filters of exactly that class.
    template <class T>
    Builder& Disable() {
        return Disable(typeid(T));
    }

    /// Has the composite log each filter's answer.
    Builder& Verbose(ILoggerService& logger);

    Shared<CompositeFilter> Build() const { return Share(_composite); }

private:
    Builder& Disable(const std::type_info& filterClass);

    CompositeFilter _composite;
};

}  // namespace Tarnis
