/*
 * Puts a wrapped store behind calls that each await its InitializeAsync before they go on.
 * Bootstrap only sets that start going and returns, so a slow or failing start does not reach it.
 */
#include "commerce/store/LazyStoreService.h"

namespace Borea {

Task<> LazyStoreService::InitializeAsync() {
    // Forget drops the task and its outcome with it, which is why StartAsync has to log a failure
    // itself.
    StartAsync().Forget();
    return {};
}

Task<> LazyStoreService::StartAsync() {
    if (const std::exception_ptr failure = co_await _store.InitializeAsync().Settled()) _logger.Error(failure);
}

Task<List<Product>> LazyStoreService::ListAsync(Shared<IFilter> filter) {
    // Awaited at every call, so the wrapped store has to accept being initialized repeatedly. A
    // failure here reaches the caller and the listing is not attempted.
    co_await _store.InitializeAsync();
    co_return co_await _store.ListAsync(std::move(filter));
}

Task<List<Product>> LazyStoreService::ListAsync(std::vector<std::string> tags) {
    co_await _store.InitializeAsync();
    co_return co_await _store.ListAsync(std::move(tags));
}

Task<List<Purchase>> LazyStoreService::PurchasedAsync() {
    co_await _store.InitializeAsync();
    co_return co_await _store.PurchasedAsync();
}

Task<Shared<Purchase>> LazyStoreService::PurchaseAsync(Shared<Product> product) {
    co_await _store.InitializeAsync();
    co_return co_await _store.PurchaseAsync(std::move(product));
}

Task<> LazyStoreService::RestoreAsync() {
    co_await _store.InitializeAsync();
    co_await _store.RestoreAsync();
}

Task<Shared<IFilter>> LazyStoreService::DefaultFilterAsync() {
    co_await _store.InitializeAsync();
    co_return co_await _store.DefaultFilterAsync();
}

}  // namespace Borea
