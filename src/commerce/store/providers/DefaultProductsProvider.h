/*
 * Supplies the store's products from the current parameters, which are looked up again at each
 * call, so no copy of the catalogue is held here.
 */
#pragma once

#include "commerce/store/providers/IProductsProvider.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

/// The catalogue of the configuration.
class DefaultProductsProvider final : public IProductsProvider {
public:
    explicit DefaultProductsProvider(IParamsService& params) : _params(params) {}

    Task<List<Product>> ProductsAsync() override {
        const Shared<StoreWrapper> store = _params.Current<ParamsWrapper>()->Store;
        // Parameters without a store give an empty list rather than an error.
        co_return store ? List<Product>(store->Products.Items()) : List<Product>::Empty();
    }

private:
    IParamsService& _params;
};

}  // namespace Borea
