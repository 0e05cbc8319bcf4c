#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace Base {

/// Which clock a date was read from.
enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A clock reading in ticks of 100 ns since 0001-01-01. Comparing and subtracting look at the reading alone, so
/// convert dates of different kinds first. Arithmetic stops at the smallest and the largest date.
class DateTime {
public:
    /// The zero date, which is also the smallest.
    constexpr DateTime() = default;

    /// Throws ArgumentError for a day or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime date;
        date._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        date._kind = kind;
        return date;
    }

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(UnixEpochTicks, DateTimeKind::Utc); }

    /// The time by the runtime's Clock.
    static DateTime Now();
    static DateTime UtcNow();

    /// A date of kind Utc.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads "2024-03-09" or "03/09/2024" (month first), optionally followed by a time and a zone. "Z" gives a Utc
    /// date, an offset gives the same moment in local time, and no zone gives an Unspecified date.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// As TryParse, but throws FormatError.
    static DateTime Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// The same reading under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

    /// An Unspecified date counts as universal time.
    DateTime ToLocalTime() const;

    /// An Unspecified date counts as local time, here and in the two Unix conversions.
    DateTime ToUniversalTime() const;
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// ISO 8601 without trailing zeros in the fraction; a Utc date ends in "Z" and a Local one in its offset.
    std::string ToIsoString() const;

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;

    /// By a pattern of y, M, d, H, m, s and f runs, such as "yyyy-MM-dd HH:mm". A backslash escapes.
    std::string ToString(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    static constexpr std::int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Base
