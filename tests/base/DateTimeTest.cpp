/*
 * Checks dates and time spans against a clock set by hand: the current time, reading and writing
 * text, changes of zone, and the limits of the range. DateTime takes both the time and the local
 * offset from the clock that the runtime provides, so the fixture puts its own there before each
 * test.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/Errors.h"
#include "base/Runtime.h"

namespace Base {
namespace {

/// One hour ahead, and two from the last Sunday of March 2024.
class SummerTimeClock : public Clock {
    // Takes UTC, and summer time starts at 01:00 UTC on that day, so the local clock jumps from
    // 02:00 to 03:00.
    TimeSpan UtcOffset(DateTime utc) const override {
        return TimeSpan::FromHours(utc < DateTime{2024, 3, 31, 1} ? 1 : 2);
    }
};

struct DateTimeTest : testing::Test {
    // Late on a leap day and 5.5 hours ahead, so the local date is already 1 March while UTC is
    // still in February.
    std::shared_ptr<ManualClock> clock =
        std::make_shared<ManualClock>(DateTime{2024, 2, 29, 22}, TimeSpan::FromHours(5.5));

    DateTimeTest() { Runtime::Current().Provide<Clock>(clock); }
};

TEST_F(DateTimeTest, NowFollowsTheProvidedClockAndZone) {
    clock->Advance(TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2024-02-29T22:00:01.5Z");
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2024-03-01T03:30:01.5+05:30");
    // Unix seconds drop the half second: 22:00:01.5 counts as 22:00:01.
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 1'709'244'001);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'244'001).ToLocalTime(), DateTime(2024, 3, 1, 3, 30, 1));
}

TEST_F(DateTimeTest, ReadsTextAndWritesItBack) {
    // Digits beyond the seventh are cut, a date without a zone is written without one, and slashes
    // mean month first. An offset is converted to the local zone: 10:20 at -02:00 is 12:20 UTC,
    // which is 17:50 at +05:30. The last two lie outside the range once turned into UTC and are
    // held at its ends.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-09T10:20:30.1234567891Z", "2024-03-09T10:20:30.1234567Z"},
        {"2024-03-09T10:20:00-02:00", "2024-03-09T17:50:00+05:30"},
        {"2024-03-09T10:20+0530", "2024-03-09T10:20:00+05:30"},
        {" 2024-03-09 ", "2024-03-09T00:00:00"},
        {"3/9/2024 7:05", "2024-03-09T07:05:00"},
        {"0001-01-01T00:00:00+05:30", "0001-01-01T00:00:00+05:30"},
        {"9999-12-31T23:59:59.9999999-08:00", "9999-12-31T23:59:59.9999999+05:30"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).ToIsoString(), written);
    for (const char* text : {"", "2023-02-29", "2024-13-01", "24-03-09", "2024-03-09T24:00", "2024-03-09T10",
                             "2024-03-09T10:20:30.", "2024-03-09T10:20+", "2024-03-09x", "0000-01-01"}) {
        EXPECT_THROW(DateTime::Parse(text), FormatError) << text;
    }
}

TEST_F(DateTimeTest, LocalDatesKeepTheirOffsetAroundAChangeOfZone) {
    Runtime::Current().Provide<Clock>(std::make_shared<SummerTimeClock>());
    // The first text is 00:30 UTC, before the change, and the second 01:30 UTC, after it. Each
    // must use the offset of its own moment.
    for (const char* text : {"2024-03-31T01:30:00+01:00", "2024-03-31T03:30:00+02:00"}) {
        EXPECT_EQ(DateTime::Parse(text).ToIsoString(), text);
    }
}

TEST_F(DateTimeTest, ArithmeticStopsAtTheLimits) {
    EXPECT_EQ(DateTime::MaxValue() + TimeSpan::MaxValue(), DateTime(9999, 12, 31).AddDays(1));
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1e300), DateTime(1, 1, 1));
    // The whole range is one tick short of 3,652,059 days, and the count of days is cut towards
    // zero.
    EXPECT_EQ((DateTime::MinValue() - DateTime::MaxValue()).Days(), -3'652'058);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), ArgumentError);
}

TEST(TimeSpan, PrintsByPattern) {
    // The pattern cuts the 0.9 s instead of rounding up to 4:06.
    EXPECT_EQ(TimeSpan::FromSeconds(245.9).ToString("m\\:ss"), "4:05");
    EXPECT_EQ(TimeSpan::FromSeconds(245).ToString(), "00:04:05");
    // 90,000.25 s are 1 day, 1 hour and a quarter second; a fraction is written with seven digits.
    EXPECT_EQ(TimeSpan::FromSeconds(-90'000.25).ToString(), "-1.01:00:00.2500000");
}

}  // namespace
}  // namespace Base
