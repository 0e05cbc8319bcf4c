#pragma once

#include <string_view>
#include <vector>

#include "framework/store/IStoreService.h"
#include "model/store/OfferTypes.h"

namespace Borea {

/// The application's id in the platform's stores. A product's id is this, a dot and its name.
inline constexpr std::string_view PackageId = "com.tarnis.borea";

namespace StoreExtensions {

/// The products that pass the default filter and carry every tag.
Task<List<Product>> ListAsync(Service<IStoreService> store, std::vector<TagType> tags);

/// The same, with those too that a recent purchase holds back.
Task<List<Product>> ListWithRollbackAsync(Service<IStoreService> store, std::vector<TagType> tags);

}  // namespace StoreExtensions
}  // namespace Borea
