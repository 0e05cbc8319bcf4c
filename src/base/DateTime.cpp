#include "base/DateTime.h"

#include <algorithm>
#include <chrono>

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "base/TimePattern.h"

namespace Base {
namespace {

std::chrono::year_month_day CalendarDay(DateTime date) {
    return std::chrono::sys_days{std::chrono::days{(date.Date() - DateTime::UnixEpoch()).Days()}};
}

std::optional<DateTime> Midnight(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const std::chrono::year_month_day calendarDay = std::chrono::year{year} / month / day;
    if (!calendarDay.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days{calendarDay}.time_since_epoch().count();
    return DateTime::FromTicks(DateTime::UnixEpoch().Ticks() + days * TimeSpan::TicksPerDay);
}

std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second);
}

/// The zone's offset at a local reading. The first guess can lie on the wrong side of a daylight-saving change.
TimeSpan OffsetAtLocal(DateTime local) {
    const Clock& clock = Clock::Current();
    const DateTime reading = local.WithKind(DateTimeKind::Utc);
    return clock.UtcOffset(reading - clock.UtcOffset(reading));
}

/// Takes the pieces of a date from the front of a text.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    std::optional<DateTime> Read() {
        const std::optional<DateTime> day = ReadDay();
        const std::optional<TimeSpan> time = Skip('T') || Skip(' ') ? ReadTime() : TimeSpan::Zero();
        if (!day || !time) {
            return std::nullopt;
        }
        Skip(' ');
        const std::optional<DateTime> date = ReadZone(*day + *time);
        return _rest.empty() ? date : std::nullopt;
    }

private:
    static constexpr int NoNumber = -1;

    std::optional<DateTime> ReadDay() {
        const bool yearFirst = DigitCount() == 4;
        const int first = ReadNumber(4);
        const char separator = Skip('/') ? '/' : Skip('-') ? '-' : '\0';
        const int second = ReadNumber(2);
        if (separator == '\0' || !Skip(separator) || (!yearFirst && DigitCount() != 4)) {
            return std::nullopt;
        }
        return yearFirst ? Midnight(first, second, ReadNumber(2)) : Midnight(ReadNumber(4), first, second);
    }

    std::optional<TimeSpan> ReadTime() {
        const int hour = ReadNumber(2);
        const int minute = Skip(':') ? ReadNumber(2) : NoNumber;
        const int second = Skip(':') ? ReadNumber(2) : 0;
        const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
        if (!time || !Skip('.')) {
            return time;
        }
        return DigitCount() > 0 ? std::optional{*time + ReadFraction()} : std::nullopt;
    }

    TimeSpan ReadFraction() {
        std::int64_t ticks = 0;
        for (std::int64_t unit = TimeSpan::TicksPerSecond / 10; DigitCount() > 0; unit /= 10) {
            ticks += ReadNumber(1) * unit;
        }
        return TimeSpan::FromTicks(ticks);
    }

    std::optional<DateTime> ReadZone(DateTime reading) {
        if (Skip('Z')) {
            return reading.WithKind(DateTimeKind::Utc);
        }
        const bool west = Skip('-');
        if (!west && !Skip('+')) {
            return reading;
        }
        const int hours = ReadNumber(2);
        const int minutes = Skip(':') || DigitCount() > 0 ? ReadNumber(2) : 0;
        const std::optional<TimeSpan> distance = ClockTime(hours, minutes, 0);
        if (!distance) {
            return std::nullopt;
        }
        // One shift, since the universal time of the smallest or largest local date may lie out of range.
        const TimeSpan offset = west ? -*distance : *distance;
        const TimeSpan localOffset = Clock::Current().UtcOffset(reading.WithKind(DateTimeKind::Utc) - offset);
        return reading.WithKind(DateTimeKind::Local) + (localOffset - offset);
    }

    int ReadNumber(std::size_t maxDigits) {
        const std::size_t count = std::min(DigitCount(), maxDigits);
        const int number = TryParseInt(_rest.substr(0, count)).value_or(NoNumber);
        _rest.remove_prefix(count);
        return number;
    }

    /// How many digits come next, counted no further than one past a year's four.
    std::size_t DigitCount() const {
        const std::string_view ahead = _rest.substr(0, 5);
        return static_cast<std::size_t>(std::ranges::find_if_not(ahead, IsAsciiDigit) - ahead.begin());
    }

    bool Skip(char expected) {
        const bool found = _rest.starts_with(expected);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view _rest;
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    const std::optional<DateTime> midnight = Midnight(year, month, day);
    const std::optional<TimeSpan> time = ClockTime(hour, minute, second);
    if (!midnight || !time) {
        throw ArgumentError("There is no such date or time of day");
    }
    _ticks = (*midnight + *time)._ticks;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::Current().UtcNow();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t Limit = MaxTicks / TimeSpan::TicksPerSecond;
    return UnixEpoch() + TimeSpan::FromTicks(std::clamp(seconds, -Limit, Limit) * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    return DateReader{Trim(text)}.Read();
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> date = TryParse(text)) {
        return *date;
    }
    throw FormatError(Quoted(text) + " is not a date");
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    return WithKind(DateTimeKind::Local) + Clock::Current().UtcOffset(WithKind(DateTimeKind::Utc));
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : WithKind(DateTimeKind::Utc) - OffsetAtLocal(*this);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return ToUniversalTime()._ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime()._ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const TimeSpan offset = OffsetAtLocal(*this);
        text += offset.ToString(offset < TimeSpan::Zero() ? "-hh:mm" : "+hh:mm");
    }
    return text;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    return ExpandTimePattern(
        pattern, {{'y', Year()}, {'M', Month()}, {'d', Day()}, {'H', Hour()}, {'m', Minute()}, {'s', Second()}},
        _ticks);
}

}  // namespace Base
