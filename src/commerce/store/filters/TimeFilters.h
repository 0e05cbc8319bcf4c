#pragma once

#include "base/DateTime.h"
#include "framework/store/IFilter.h"

// The filters that look at the clock, in local time. A product without the requirement passes.
namespace Tarnis {

/// Offers a product from its start date to its end date, both included.
class DateFilter final : public IFilter {
public:
    explicit DateFilter(DateTime now) : _now(now) {}
    bool Apply(const Shared<Product>& product) const override;

private:
    DateTime _now;
};

/// Offers a product for a while from the user's creation on, and again after every pause if it recurs.
class DurationFilter final : public IFilter {
public:
    DurationFilter(DateTime now, DateTime createdAt) : _now(now), _createdAt(createdAt) {}
    bool Apply(const Shared<Product>& product) const override;

    /// Whether now lies in one of the windows of a recurring offer.
    static bool Active(DateTime createdAt, TimeSpan duration, TimeSpan pause, DateTime now);

private:
    DateTime _now;
    DateTime _createdAt;
};

}  // namespace Tarnis
