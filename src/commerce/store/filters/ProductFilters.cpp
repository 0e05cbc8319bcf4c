/*
 * Checks tags with a nested search: each wanted tag needs a match among the product's, and an
 * empty wanted list passes everything.
 */
#include "commerce/store/filters/ProductFilters.h"

#include "base/Sequences.h"
#include "base/Text.h"

namespace Tarnis {

bool TagsFilter::Apply(const Shared<Product>& product) const {
    return All(_tags, [&](const std::string& wanted) {
        return Any(product->Tags, [&](const std::string& tag) { return EqualsIgnoreCase(tag, wanted); });
    });
}

}  // namespace Tarnis
