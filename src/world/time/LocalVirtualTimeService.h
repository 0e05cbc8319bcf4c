/*
 * Takes the present from the device clock through Current, derives the day's and week's bounds
 * from it, and words spans with the localization service.
 */
#pragma once

#include "framework/context/IContext.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {

/// The device's local time.
class LocalVirtualTimeService final : public IVirtualTimeService {
public:
    static constexpr int WeekDaysCount = 7;

    explicit LocalVirtualTimeService(ILocalizationService& localization) : _localization(localization) {}

    DateTime Current() const override { return DateTime::Now(); }
    // Reads the clock anew, so two calls on either side of midnight give different days.
    DateTime Today() const override { return Current().Date(); }
    DateTime Tomorrow() const override { return Today().AddDays(1); }
    DateTime WeekEnd() const override;

    TimeSpan TimeLeft(DateTime endsAt) const override { return endsAt - Current(); }
    TimeSpan Since(DateTime at) const override { return Current() - at; }
    // Compares dates, not 24 hours: at 00:01, a time two minutes ago was yesterday.
    bool PreviousDay(DateTime at) const override { return at.Date() == Today().AddDays(-1); }
    int DayOfWeek(Weekday dayOfWeek) const override;

    std::string DefaultFormat(TimeSpan span) const override;
    std::string ShortFormat(TimeSpan span, bool fullTimeNames = false, bool withSpace = false) const override;
    std::string OnlyNonZeroTimeValuesFormat(TimeSpan span) const override;
    std::string ExtendedFormat(TimeSpan span) const override;

private:
    // Held by reference, so the localization service must outlive this one.
    ILocalizationService& _localization;
};

}  // namespace Borea
