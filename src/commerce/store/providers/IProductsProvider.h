#pragma once

#include "base/Task.h"
#include "model/store/Product.h"

namespace Tarnis {

/// Where the store gets its catalogue.
class IProductsProvider {
public:
    virtual ~IProductsProvider() = default;

    virtual Task<List<Product>> ProductsAsync() = 0;
};

}  // namespace Tarnis
