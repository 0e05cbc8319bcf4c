#pragma once

#include <initializer_list>

#include "model/store/Product.h"

namespace Tarnis {

/// The product's first requirement of any of the types, or none.
Shared<Requirement> FirstRequirement(const Product& product, std::initializer_list<RequirementType> types);

inline Shared<Requirement> FirstRequirement(const Product& product, RequirementType type) {
    return FirstRequirement(product, {type});
}

}  // namespace Tarnis
