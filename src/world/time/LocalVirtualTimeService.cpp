#include "world/time/LocalVirtualTimeService.h"

#include "base/Format.h"
#include "base/Math.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {
namespace {

/// Writes the parts of one span, each followed by the text of its unit.
struct SpanText {
    TimeSpan Span;
    const ILocalizationService& Localization;
    bool FullNames = false;
    bool WithSpace = false;

    std::string Days() const { return Part(Span.Days(), "timer.days"); }
    std::string Hours() const { return Part(Span.Hours(), "timer.hours"); }
    std::string Minutes() const { return Part(Span.Minutes(), "timer.minutes"); }
    std::string Seconds() const { return Part(Span.Seconds(), "timer.seconds"); }

    /// Rounded up, so that a countdown shows 0 only when it is over, and 0 too once it has passed.
    std::string TotalSeconds() const {
        const int seconds = CeilToInt(static_cast<float>(Span.TotalMilliseconds()) / 1000);
        return Part(seconds > 0 ? seconds : 0, "timer.seconds");
    }

    /// The days and the hours that are not zero, each followed by a space.
    std::string LeadingParts() const {
        return (Span.Days() != 0 ? Days() + " " : "") + (Span.Hours() != 0 ? Hours() + " " : "");
    }

    /// A full name is a word that may take a form for its count ("1 jour", "2 jours"); the letters do not.
    std::string Part(int amount, const std::string& key) const {
        return Format("{0}{1}{2}", amount, WithSpace ? " " : "",
                      FullNames ? Localization.GetPlural(key + ".full", amount) : Localization.GetString(key));
    }
};

}  // namespace

DateTime LocalVirtualTimeService::WeekEnd() const {
    const DateTime today = Today();
    // The calendar begins on a Monday.
    const int daysSinceMonday = (today - DateTime::MinValue()).Days() % WeekDaysCount;
    return today.AddDays(WeekDaysCount - daysSinceMonday);
}

int LocalVirtualTimeService::DayOfWeek(Weekday dayOfWeek) const {
    if (!IsDeclared(dayOfWeek)) throw OutOfRangeError(Format("dayOfWeek is out of range: {0}", dayOfWeek));
    return (static_cast<int>(dayOfWeek) + WeekDaysCount - 1) % WeekDaysCount;
}

std::string LocalVirtualTimeService::DefaultFormat(TimeSpan span) const {
    const SpanText text{span, _localization};
    if (span.Days() != 0) return text.Days() + " " + text.Hours();
    if (span.Hours() != 0) return text.Hours() + " " + text.Minutes();
    if (span.Minutes() != 0) return text.Minutes() + " " + text.Seconds();
    return text.TotalSeconds();
}

std::string LocalVirtualTimeService::ShortFormat(TimeSpan span, bool fullTimeNames, bool withSpace) const {
    const SpanText text{span, _localization, fullTimeNames, withSpace};
    if (span.Days() != 0) return text.Days() + (span.Hours() != 0 ? " " + text.Hours() : "");
    if (span.Hours() != 0) return text.Hours() + (span.Minutes() != 0 ? " " + text.Minutes() : "");
    if (span.Minutes() != 0) return text.Minutes() + (span.Seconds() > 0 ? " " + text.Seconds() : "");
    return text.TotalSeconds();
}

std::string LocalVirtualTimeService::OnlyNonZeroTimeValuesFormat(TimeSpan span) const {
    const SpanText text{span, _localization};
    return text.LeadingParts() + (span.Minutes() != 0 ? text.Minutes() + " " : "") +
           (span.Seconds() != 0 ? text.Seconds() : "");
}

std::string LocalVirtualTimeService::ExtendedFormat(TimeSpan span) const {
    const SpanText text{span, _localization};
    return text.LeadingParts() + text.Minutes() + " " + text.Seconds();
}

}  // namespace Borea
