/*
 * Turns typed tags into lower-case names and lists products by them. The plain listing leaves the
 * filtering to the store, while the rollback variant edits a copy of the store's default filter
 * and passes that in.
 */
#include "commerce/store/StoreExtensions.h"

#include "base/Sequences.h"
#include "commerce/store/filters/CompositeFilter.h"
#include "commerce/store/filters/ProductFilters.h"
#include "commerce/store/filters/PurchaseFilters.h"

namespace Borea::StoreExtensions {
namespace {

std::vector<std::string> NamesOf(const std::vector<TagType>& tags) {
    return Map(tags, [](TagType tag) { return NameOf(tag, Spelling::Lower); });
}

}  // namespace

Task<List<Product>> ListAsync(Service<IStoreService> store, std::vector<TagType> tags) {
    return store->ListAsync(NamesOf(tags));
}

Task<List<Product>> ListWithRollbackAsync(Service<IStoreService> store, std::vector<TagType> tags) {
    const auto defaultFilter = (co_await store->DefaultFilterAsync()).As<CompositeFilter>();
    if (!defaultFilter) throw InvalidCastError("the store's default filter is no CompositeFilter");
    // Works on a copy, so the store's own default filter keeps its rollback check.
    CompositeFilter::Builder filter{*defaultFilter};
    // The tags become a filter of their own because the call below takes a filter and no tags.
    filter.Enable(Share(TagsFilter{NamesOf(tags)})).Disable<RollbackFilter>();
    co_return co_await store->ListAsync(filter.Build());
}

}  // namespace Borea::StoreExtensions
