/*
 * Checks the store's filters one by one at the values where their answer changes, and then the
 * composite that chains them. The single filters run as a table of filter, requirements and
 * expected answer against a product made by Pack. The composite is judged by its answer and by the
 * lines it writes to a recording logger, which show the filters it asked.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "commerce/store/filters/CompositeFilter.h"
#include "commerce/store/filters/FrequencyFilter.h"
#include "commerce/store/filters/PlayerFilters.h"
#include "commerce/store/filters/ProductFilters.h"
#include "commerce/store/filters/PurchaseFilters.h"
#include "commerce/store/filters/TimeFilters.h"
#include "model/logger/ILoggerService.h"

namespace Borea {
namespace {

using enum RequirementType;

const DateTime Noon{2025, 3, 10, 12};

// The tags mix upper and lower case on purpose, as the tag cases below expect a match regardless
// of case.
Shared<Product> Pack(const std::vector<Requirement>& requirements) {
    return Share(Product{.ProductId = "pack",
                         .Active = true,
                         .Tags = {"Offer", "map", "entry"},
                         .Requirements = Map(requirements, Share<Requirement>)});
}

// Keeps the verbose lines and drops everything else, so that the composite's trace can be compared
// line by line.
struct VerboseLog final : ILoggerService {
    void Verbose(std::string_view message) override { Lines.emplace_back(message); }
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Error(const std::exception_ptr&) override {}

    std::vector<std::string> Lines;
};

}  // namespace

TEST(Filters, EachPassesUpToItsEdge) {
    Runtime runtime;
    // Local time is three hours ahead of UTC. A date without a zone is read as local, but 10:00Z
    // is 13:00 here, so a product that starts then is not yet on sale at Noon.
    runtime.Provide<Clock>(std::make_shared<ManualClock>(Noon, TimeSpan::FromHours(3)));
    // The second id begins with the first, which shows that ids are compared whole: a stock limit
    // of 2 still admits "pack". The rollback hours count from the purchase at Noon, though it was
    // of the other product.
    const List<Purchase> bought{Share(Purchase{"pack", Noon.AddDays(-9), {}}), Share(Purchase{"pack_big", Noon, {}})};
    // One day on and 48 hours off make a cycle of three days, so day 3.5 falls half a day into the
    // second round.
    const std::vector<Requirement> everyThirdDay{{DurationDays, "1"}, {RecurringHours, "48"}};
    // Noon is the start of the offer, and the day is how far the present lies from it. A single
    // offer passes even before its start, at day -5, but a recurring one doesn't at day -0.5.
    const auto dayOf = [](double day) { return Share(DurationFilter{Noon.AddDays(day), Noon}); };
    // A session is an upper limit, so 3 passes for "3" and 4 does not, even with a second
    // requirement of 9. A level is a lower one: 5 passes for "5" and 4 fails. A frequency of 3
    // passes at 6 but neither at 7 nor at 0, while a product without one passes at 0. A recurring
    // offer whose duration and pause are both zero is refused.
    const struct {
        Shared<IFilter> Filter;
        std::vector<Requirement> Requirements;
        bool Passes;
    } cases[] = {
        {Share(SessionFilter{3}), {{Session, "3"}}, true},
        {Share(SessionFilter{4}), {{Session, "3"}, {Session, "9"}}, false},
        {Share(LevelFilter{4}), {{Level, "5"}}, false},
        {Share(LevelFilter{5}), {{Level, "5"}}, true},
        {Share(HardValueFilter{9}), {{SoftValue, "1"}, {HardValue, "10"}}, false},
        {Share(SoftValueFilter{0}), {{HardValue, "10"}}, true},
        {Share(FreeFilter{}), {}, false},
        {Share(AdsFilter{}), {{Ads, {}}}, true},
        {Share(DateFilter{Noon}), {{StartDate, "2025-03-10 12:00"}, {EndDate, "03/10/2025 12:00"}}, true},
        {Share(DateFilter{Noon}), {{EndDate, "2025-03-10 11:59"}}, false},
        {Share(DateFilter{Noon}), {{StartDate, "2025-03-10T10:00:00Z"}}, false},
        {Share(StockLimitFilter{bought}), {{StockLimit, "2"}}, true},
        {Share(StockLimitFilter{bought}), {{StockLimit, "1"}}, false},
        {Share(DependencyFilter{bought}), {{Dependency, "pack_big"}}, true},
        {Share(DependencyFilter{bought}), {{Dependency, "big"}}, false},
        {Share(RollbackFilter{bought, Noon.AddMinutes(119)}), {{RollbackHours, "2"}}, false},
        {Share(RollbackFilter{bought, Noon.AddMinutes(120)}), {{RollbackHours, "2"}}, true},
        {Share(RollbackFilter{bought, Noon.AddDays(-1)}), {}, true},
        {dayOf(-5), {{DurationDays, "1"}}, true},
        {dayOf(1), {{DurationDays, "1"}}, false},
        {dayOf(-0.5), everyThirdDay, false},
        {dayOf(0), everyThirdDay, true},
        {dayOf(1), everyThirdDay, false},
        {dayOf(3.5), everyThirdDay, true},
        {dayOf(1), {{DurationDays, "0"}, {RecurringDays, "0"}}, false},
        {Share(TagsFilter{{"offer", "MAP"}}), {}, true},
        {Share(TagsFilter{{"offer", "shop"}}), {}, false},
        {Share(FrequencyFilter{0}), {}, true},
        {Share(FrequencyFilter{0}), {{CustomValue, "showFrequency:3"}}, false},
        {Share(FrequencyFilter{6}), {{CustomValue, "showFrequency:3"}}, true},
        {Share(FrequencyFilter{7}), {{CustomValue, "showFrequency:3"}}, false},
    };
    for (const auto& each : cases) {
        // The reference matters: the distance from the start of the array gives the index of the
        // case that failed.
        EXPECT_EQ(each.Filter->Apply(Pack(each.Requirements)), each.Passes) << "case " << &each - cases;
    }
    // A requirement that can't be read is an error and not a plain no: a level has to be a whole
    // number, and a date has to be a date.
    EXPECT_THROW(LevelFilter{1}.Apply(Pack({{Level, "1.5"}})), FormatError);
    EXPECT_THROW(DateFilter{Noon}.Apply(Pack({{EndDate, "soon"}})), FormatError);
}

TEST(Filters, ACompositeStopsAtTheFirstNoAndACopyCanDropIt) {
    VerboseLog log;
    const auto whole = CompositeFilter::Builder{}
                           .Enable(Share(ActiveFilter{}))
                           .Enable(Share(SessionFilter{4}))
                           .Enable(Share(LevelFilter{0}))
                           .Verbose(log)
                           .Build();
    // The copy keeps the logger and the order of the remaining filters, and whole still has its
    // session filter.
    const auto lenient = CompositeFilter::Builder{*whole}.Disable<SessionFilter>().Build();

    EXPECT_FALSE(whole->Apply(Pack({{Session, "3"}})));
    EXPECT_TRUE(lenient->Apply(Pack({{Session, "3"}})));
    // The first line ends with the session filter's no, so the level filter was never asked. In
    // the second line the copy goes straight on to it.
    EXPECT_THAT(log.Lines, testing::ElementsAre("[CompositeFilter]: pack (ActiveFilter: True, SessionFilter: False)",
                                                "[CompositeFilter]: pack (ActiveFilter: True, LevelFilter: True)"));
}

}  // namespace Borea
