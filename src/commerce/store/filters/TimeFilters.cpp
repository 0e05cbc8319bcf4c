/*
 * Tests a time given at construction against a product's dates, or against windows counted from
 * the user's creation. No clock is read here, so a filter that is kept goes on judging by its old
 * time.
 */
#include "commerce/store/filters/TimeFilters.h"

#include "commerce/store/Requirements.h"
#include "model/store/ProductTerms.h"
#include "model/store/ValuesExtensions.h"

namespace Tarnis {
namespace {

/// A date without a zone is the player's own.
DateTime LocalDateOr(const Shared<Requirement>& requirement, DateTime alternate) {
    if (!requirement) return alternate;
    const DateTime date = DateTime::Parse(ValuesExtensions::As<std::string>(requirement));
    return date.Kind() == DateTimeKind::Utc ? date.ToLocalTime() : date;
}

}  // namespace

bool DateFilter::Apply(const Shared<Product>& product) const {
    // A missing start or end falls back to the extreme date, which leaves that side open.
    const DateTime start = LocalDateOr(FirstRequirement(*product, RequirementType::StartDate), DateTime::MinValue());
    const DateTime end = LocalDateOr(FirstRequirement(*product, RequirementType::EndDate), DateTime::MaxValue());
    return start <= _now && _now <= end;
}

bool DurationFilter::Apply(const Shared<Product>& product) const {
    using enum RequirementType;
    if (!FirstRequirement(*product, {DurationMinutes, DurationHours, DurationDays})) return true;
    const TimeSpan duration = ProductExtensions::Duration(product);
    // Without a pause there is one window, and its end is excluded.
    if (!FirstRequirement(*product, {RecurringMinutes, RecurringHours, RecurringDays})) {
        return _now < _createdAt + duration;
    }
    return Active(_createdAt, duration, ProductExtensions::Recurring(product), _now);
}

bool DurationFilter::Active(DateTime createdAt, TimeSpan duration, TimeSpan pause, DateTime now) {
    const TimeSpan period = duration + pause;
    // A zero period would make the remainder below a division by zero.
    if (period <= TimeSpan::Zero()) return false;
    // With 2 hours on and 22 off, 49 hours after creation leave 49 % 24 = 1, inside the window,
    // and 51 leave 3, outside. The remainder keeps the sign of its left side, so a now before the
    // creation can come out negative, which the next check refuses.
    const TimeSpan intoPeriod = TimeSpan::FromTicks((now - createdAt).Ticks() % period.Ticks());
    return intoPeriod >= TimeSpan::Zero() && intoPeriod < duration;
}

}  // namespace Tarnis
