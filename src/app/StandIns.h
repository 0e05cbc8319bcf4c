#pragma once

#include "commerce/store/IStoreService.h"

// What the context holds in place of services that are not built yet.
namespace Tarnis {

// TODO(commerce): delete this with the real service.
class NopStoreService final : public IStoreService {
public:
    bool Available() const override { return false; }
    Observable<> AvailableListener() const override { return Observable<>::Never(); }
    Observable<Shared<Purchase>> CompleteListener() const override { return Observable<Shared<Purchase>>::Never(); }
    Observable<PurchaseException> ExceptionListener() const override { return Observable<PurchaseException>::Never(); }
    Task<List<Product>> ListAsync(Shared<IFilter>) override { co_return nullptr; }
    Task<List<Product>> ListAsync(std::vector<std::string>) override { co_return nullptr; }
    Task<List<Purchase>> PurchasedAsync() override { co_return nullptr; }
    Task<Shared<Purchase>> PurchaseAsync(Shared<Product>) override { throw NotSupportedError("there is no store"); }
    Task<> RestoreAsync() override { return {}; }
    Task<Shared<IFilter>> DefaultFilterAsync() override { co_return nullptr; }
};

}  // namespace Tarnis
