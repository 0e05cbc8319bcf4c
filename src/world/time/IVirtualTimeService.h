#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Enum.h"
#include "model/Model.h"

namespace Borea {

BOREA_ENUM(Weekday, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// The clock of every countdown, in local time, and the texts of timers. A negative span prints negative numbers.
class IVirtualTimeService {
public:
    virtual ~IVirtualTimeService() = default;

    virtual DateTime Current() const = 0;
    /// These three are midnights. The week ends as the next Monday begins.
    virtual DateTime Today() const = 0;
    virtual DateTime Tomorrow() const = 0;
    virtual DateTime WeekEnd() const = 0;

    /// Negative once the time has passed.
    virtual TimeSpan TimeLeft(DateTime endsAt) const = 0;
    virtual TimeSpan Since(DateTime at) const = 0;
    /// Whether the time was yesterday.
    virtual bool PreviousDay(DateTime at) const = 0;
    /// From 0 for Monday to 6 for Sunday.
    virtual int DayOfWeek(Weekday dayOfWeek) const = 0;

    /// The two largest units: "2h 0m", "45s".
    virtual std::string DefaultFormat(TimeSpan span) const = 0;
    /// The same without a second unit that is zero: "2h", "2 hours 10 minutes".
    virtual std::string ShortFormat(TimeSpan span, bool fullTimeNames = false, bool withSpace = false) const = 0;
    /// Every unit that is not zero: "1d 5m 3s".
    virtual std::string OnlyNonZeroTimeValuesFormat(TimeSpan span) const = 0;
    /// Minutes and seconds, after any days and hours: "1d 0m 3s".
    virtual std::string ExtendedFormat(TimeSpan span) const = 0;
};

}  // namespace Borea
