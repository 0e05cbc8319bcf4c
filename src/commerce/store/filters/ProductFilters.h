#pragma once

#include <string>
#include <vector>

#include "commerce/store/Requirements.h"
#include "framework/store/IFilter.h"

// The filters that ask only what the product is.
namespace Tarnis {

/// Passes the products that are switched on.
class ActiveFilter final : public IFilter {
public:
    bool Apply(const Shared<Product>& product) const override { return product->Active; }
};

/// Passes the products that have a requirement of the type.
template <RequirementType Type>
class HasRequirementFilter : public IFilter {
public:
    bool Apply(const Shared<Product>& product) const final { return bool(FirstRequirement(*product, Type)); }
};

class AdsFilter final : public HasRequirementFilter<RequirementType::Ads> {};
class ConsumableFilter final : public HasRequirementFilter<RequirementType::Consumable> {};
class NonConsumableFilter final : public HasRequirementFilter<RequirementType::NonConsumable> {};
class FreeFilter final : public HasRequirementFilter<RequirementType::Free> {};

/// Passes the products that carry every one of the tags, in any letter case.
class TagsFilter final : public IFilter {
public:
    explicit TagsFilter(std::vector<std::string> tags) : _tags(std::move(tags)) {}
    bool Apply(const Shared<Product>& product) const override;

private:
    std::vector<std::string> _tags;
};

}  // namespace Tarnis
