#pragma once

#include "model/store/Product.h"

namespace Tarnis {

/// One question about a product. A requirement that does not parse throws a `FormatError`.
class IFilter {
public:
    virtual ~IFilter() = default;

    virtual bool Apply(const Shared<Product>& product) const = 0;
};

/// Passes every product: `store.ListAsync(Share(EmptyFilter{}))` is the whole catalogue.
class EmptyFilter final : public IFilter {
public:
    bool Apply(const Shared<Product>&) const override { return true; }
};

}  // namespace Tarnis
