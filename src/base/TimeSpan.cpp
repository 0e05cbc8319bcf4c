/*
 * Makes, prints, adds and scales spans. The factories and operator* share Scaled, which rounds to
 * a whole tick and stops at the limits. ToString() chooses a pattern, which its overload has
 * ExpandTimePattern fill in.
 */
#include "base/TimeSpan.h"

#include <cmath>

#include "base/Errors.h"
#include "base/TimePattern.h"

namespace Base {
namespace {

TimeSpan Scaled(double count, std::int64_t ticksPerUnit) {
    constexpr double Limit = 0x1p63;
    const double ticks = std::nearbyint(count * static_cast<double>(ticksPerUnit));
    if (std::isnan(ticks)) {
        throw ArgumentError("A time span cannot be made from NaN");
    }
    // The cast below is undefined from 2^63 upwards, so such values and infinities must be caught
    // first.
    if (std::abs(ticks) >= Limit) {
        return ticks > 0 ? TimeSpan::MaxValue() : TimeSpan::MinValue();
    }
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TicksPerDay);
}

std::string TimeSpan::ToString() const {
    std::string pattern = _ticks < 0 ? "-" : "";
    pattern += Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss";
    pattern += _ticks % TicksPerSecond != 0 ? ".fffffff" : "";
    return ToString(pattern);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // Drops the sign so that no component prints one; ToString() puts a literal "-" in the pattern
    // instead, so -90 seconds give "-00:01:30".
    const TimeSpan span = Duration();
    return ExpandTimePattern(
        pattern, {{'d', span.Days()}, {'h', span.Hours()}, {'m', span.Minutes()}, {'s', span.Seconds()}}, span._ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // Only operands of the same sign can overflow, so the sign of this one tells which limit was
    // passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        return _ticks > 0 ? MaxValue() : MinValue();
    }
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator*(double factor) const {
    return Scaled(factor, _ticks);
}

}  // namespace Base
