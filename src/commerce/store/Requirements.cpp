/*
 * Searches a product's requirements by type; the order of the product's list decides which match
 * wins, not the order of the types.
 */
#include "commerce/store/Requirements.h"

#include "base/Sequences.h"

namespace Tarnis {

Shared<Requirement> FirstRequirement(const Product& product, std::initializer_list<RequirementType> types) {
    return FirstOrDefault(product.Requirements,
                          [&](const Shared<Requirement>& requirement) { return Contains(types, requirement->Type); });
}

}  // namespace Tarnis
