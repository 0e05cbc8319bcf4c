/*
 * Checks the time texts, the local calendar, the timer's ticks and the boosters against a clock
 * that the tests move by hand. Play moves the rig's clock and the application's frames together,
 * the timer turns those frames into one tick a second, and the boosters run down with them. The
 * calendar test needs no frames, since it sets and advances the clock directly.
 */
#include "support/WorldRig.h"
#include "world/boosters/RuntimeBoosterService.h"
#include "world/time/ActivityTimerService.h"

namespace Borea {
namespace {

using namespace testing;
using enum BoosterType;

struct Time : WorldRig {
    Time() { timer.InitializeAsync().Forget(); }

    void Play(double seconds) {
        // A 64th of a second is exact in binary, so no rounding error builds up over the frames:
        // Play(2.5) is exactly 160 steps.
        for (int frame = 0; frame < seconds * 64; ++frame) {
            clock->Advance(TimeSpan::FromSeconds(1.0 / 64));
            app.Step(1.0 / 64);
        }
    }

    // Declared before the boosters, which take it in their constructor, so it is built before them
    // and destroyed after them.
    ActivityTimerService timer;
    RuntimeBoosterService boosters{user, time, timer};
};

TEST_F(Time, SpansBecomeTimerTexts) {
    // The columns follow the calls in Format below. For 0.4 s the first two round up to 1s and the
    // last shows 0m 0s. The third leaves out zero parts, so it is empty at 0 and keeps a trailing
    // space in "5m " and "2h ".
    const std::tuple<double, const char*> cases[] = {
        {0, "0s|0s||0m 0s"},
        {0.4, "1s|1s||0m 0s"},
        {90, "1m 30s|1m 30s|1m 30s|1m 30s"},
        {300, "5m 0s|5m|5m |5m 0s"},
        {7200, "2h 0m|2h|2h |2h 0m 0s"},
        {86'403, "1d 0h|1d|1d 3s|1d 0m 3s"},
        {-90, "-1m -30s|-1m|-1m -30s|-1m -30s"},
        {-5, "0s|0s|-5s|0m -5s"},
    };
    for (const auto& [seconds, expected] : cases) {
        const auto span = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(Format("{0}|{1}|{2}|{3}", time.DefaultFormat(span), time.ShortFormat(span),
                         time.OnlyNonZeroTimeValuesFormat(span), time.ExtendedFormat(span)),
                  expected);
    }
    EXPECT_EQ(time.ShortFormat(TimeSpan::FromMinutes(130), true, true), "2 hours 10 minutes");
}

TEST_F(Time, TheCalendarFollowsLocalMidnights) {
    clock->SetUtcOffset(TimeSpan::FromHours(2));
    clock->SetUtcNow({2023, 12, 31, 21});
    EXPECT_EQ(time.WeekEnd(), DateTime(2024, 1, 1));
    // 23:00 UTC is 01:00 on Monday 1 January at +2, so the week has turned although the UTC date
    // has not.
    clock->Advance(TimeSpan::FromHours(2));
    EXPECT_EQ(time.WeekEnd(), DateTime(2024, 1, 8));
    EXPECT_TRUE(time.PreviousDay({2023, 12, 31}));
    EXPECT_FALSE(time.PreviousDay({2023, 12, 30, 23}));
    EXPECT_EQ(time.DayOfWeek(Weekday::Sunday), 6);
    EXPECT_THROW(time.DayOfWeek(Weekday{7}), OutOfRangeError);
}

TEST_F(Time, TicksOutOfFocusAreLost) {
    std::vector<std::int64_t> ticks;
    const auto subscription = timer.TickListener().Subscribe([&](std::int64_t tick) { ticks.push_back(tick); });
    timer.InitializeAsync().Forget();
    Play(2.5);
    app.SetFocused(false);
    Play(2);
    app.SetFocused(true);
    Play(1);
    // Ticks 2 and 3 fall due between 2.5 s and 4.5 s, out of focus, and are not made up for; the
    // next one still carries its own number, 4. The second InitializeAsync does not double the
    // ticks.
    EXPECT_THAT(ticks, ElementsAre(0, 1, 4));
}

TEST_F(Time, ABoosterRunsOnceEnabledAndItsTimeAddsUp) {
    boosters.Append(TimeSpan::FromSeconds(30), Speed);
    EXPECT_FALSE(boosters.Active(Speed));
    EXPECT_EQ(boosters.SecondsLeft(Speed), 0);
    boosters.SetEnabled(Speed);
    Play(10);
    boosters.Append(TimeSpan::FromSeconds(60), Speed);
    // 30 appended, 10 played and 60 more appended make 80.
    EXPECT_EQ(boosters.SecondsLeft(Speed), 80);
}

TEST_F(Time, TwoBoostersEndInOneTickAndStayOff) {
    for (const BoosterType type : {Powerful, Speed}) {
        boosters.SetEnabled(type);
        boosters.Append(TimeSpan::FromSeconds(1.5), type);
    }
    std::vector<std::string> heard;
    const auto updates =
        boosters.UpdatedListener().Subscribe([&](BoosterType type) { heard.push_back("off " + NameOf(type)); });
    const auto refreshes =
        boosters.IntervalRefreshListener().Subscribe([&](BoosterType type) { heard.push_back(NameOf(type)); });
    Play(4);
    // The first tick leaves 0.5 s of the 1.5 s, so both are refreshed; the second ends both, and
    // the later ones bring nothing more.
    EXPECT_THAT(heard, ElementsAre("Powerful", "Speed", "off Powerful", "off Speed"));
    EXPECT_FALSE(boosters.Active(Powerful) || boosters.Active(Speed));
}

}  // namespace
}  // namespace Borea
