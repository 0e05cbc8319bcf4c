#pragma once

#include "framework/store/IFilter.h"
#include "model/store/Purchase.h"

// The filters that look at what was bought before. A product without the requirement passes.
namespace Tarnis {

/// Hides a product once it has been bought as often as its limit.
class StockLimitFilter final : public IFilter {
public:
    explicit StockLimitFilter(List<Purchase> purchases) : _purchases(std::move(purchases)) {}
    bool Apply(const Shared<Product>& product) const override;

private:
    List<Purchase> _purchases;
};

/// Hides a product until the one it names has been bought.
class DependencyFilter final : public IFilter {
public:
    explicit DependencyFilter(List<Purchase> purchases) : _purchases(std::move(purchases)) {}
    bool Apply(const Shared<Product>& product) const override;

private:
    List<Purchase> _purchases;
};

/// Hides a product for a while after a purchase of any id that contains its own, such as one of its price tabs.
class RollbackFilter final : public IFilter {
public:
    RollbackFilter(List<Purchase> purchases, DateTime now) : _purchases(std::move(purchases)), _now(now) {}
    bool Apply(const Shared<Product>& product) const override;

private:
    List<Purchase> _purchases;
    DateTime _now;
};

}  // namespace Tarnis
