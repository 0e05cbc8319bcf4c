#pragma once

#include <cstdint>
#include <functional>

#include "commerce/store/Requirements.h"
#include "framework/store/IFilter.h"
#include "model/store/ValuesExtensions.h"

// The filters that compare a number of the player's with a bound. A product without the bound passes.
namespace Tarnis {

/// Passes when `Holds(current, bound)`, the bound being the product's requirement of the type.
template <RequirementType Type, class Holds>
class BoundFilter : public IFilter {
public:
    explicit BoundFilter(std::int64_t current) : _current(current) {}

    bool Apply(const Shared<Product>& product) const final {
        const Shared<Requirement> bound = FirstRequirement(*product, Type);
        return !bound || Holds{}(_current, ValuesExtensions::As<int>(bound));
    }

private:
    std::int64_t _current;
};

/// Offers a product up to and including a session.
struct SessionFilter final : BoundFilter<RequirementType::Session, std::less_equal<>> {
    using BoundFilter::BoundFilter;
};

/// Offers a product from a quest on.
struct LevelFilter final : BoundFilter<RequirementType::Level, std::greater_equal<>> {
    using BoundFilter::BoundFilter;
};

/// Passes what the player has the hard currency for.
struct HardValueFilter final : BoundFilter<RequirementType::HardValue, std::greater_equal<>> {
    using BoundFilter::BoundFilter;
};

/// Passes what the player has the soft currency for.
struct SoftValueFilter final : BoundFilter<RequirementType::SoftValue, std::greater_equal<>> {
    using BoundFilter::BoundFilter;
};

}  // namespace Tarnis
