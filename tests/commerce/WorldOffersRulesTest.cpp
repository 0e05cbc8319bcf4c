/*
 * Checks the rules for advert offers, building giveaways, offer stands and the booster countdown
 * by calling them directly on hand-made data, with no game running. Small builders turn a few
 * numbers into shared model objects, and the tests compare a rule's result with the row, amount or
 * time that follows from them. What varies in play, the random draw and the present time, is
 * passed in as an argument, so the expected numbers can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "buildings/ads/BuildingAdRules.h"
#include "commerce/adoffers/AdOfferRules.h"
#include "commerce/boosters/BoosterFormat.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "objects/offers/OfferStandRules.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The hard variant holds three times the amount, so a rule that read the wrong field would give 30
// where 10 is expected. An amount of 0 makes a row that gives nothing in either variant.
Shared<FreeCollectable> Row(BuildingType building, int min, int max, CollectableType type, int amount) {
    return Share(FreeCollectable{.BuildingType = building,
                                 .IndexRange = Share(Range{min, max}),
                                 .Collectable = Collectable::Of(type, amount),
                                 .CollectableHard = Collectable::Of(type, amount * 3)});
}

Shared<CollectableWeight> Weight(CollectableType type, int amount) {
    return Share(
        CollectableWeight{.WeightType = CollectableWeightType::Collectable, .CollectableType = type, .Amount = amount});
}

// Names no kind, because the amount goes to the kinds that the caller of FetchBonusWeights passes
// as required.
Shared<CollectableWeight> Required(int amount) {
    return Share(CollectableWeight{.WeightType = CollectableWeightType::Required, .Amount = amount});
}

// The quest range does not matter to the tests that use this helper, since neither
// FetchBonusWeights nor PickCollectable is given a quest.
AdOfferTrigger Trigger(List<CollectableWeight> weights, float bonus = 0) {
    return AdOfferTrigger{.QuestIndex = Share(Range{0, 9}), .BonusFactor = bonus, .Weights = std::move(weights)};
}

using enum CollectableType;

TEST(AdOfferRules, AKindNamedTwiceOrBothWeightedAndRequiredGetsTheSumAndBadEntriesAreSkipped) {
    // Wood's own weights add up to 2 + 3 = 5 and the required ones to 10 + 1 = 11. Wood is in both
    // groups and gets 16, while Stone is only required and gets 11. The null entry adds nothing.
    const AdOfferTrigger trigger = Trigger({Weight(Wood, 2), Required(10), nullptr, Weight(Wood, 3), Required(1)});
    EXPECT_THAT(AdOfferRules::FetchBonusWeights(trigger, {Stone, Wood}), ElementsAre(Pair(Wood, 16), Pair(Stone, 11)));
    EXPECT_THAT(AdOfferRules::FetchBonusWeights(trigger, {}), ElementsAre(Pair(Wood, 5))) << "no required kinds";
}

TEST(AdOfferRules, RowsOfOneKindWithOtherAmountsOfferTheFirstAmount) {
    // Buildings choose among such rows by quest range; the HUD keys its candidates by kind.
    const List<FreeCollectable> rows{Row(BuildingType::Sawmill, 0, 9, Wood, 10),
                                     Row(BuildingType::Sawmill, 10, 99, Wood, 20),
                                     Row(BuildingType::Smithy, 0, 99, Stone, 8)};
    const auto candidates = AdOfferRules::Candidates(rows);
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0]->Amount, 10);

    // Returning the upper bound is a valid draw, as the bounds are inclusive; with one weight of 1
    // it has to land on Wood.
    const auto picked =
        AdOfferRules::PickCollectable(Trigger({Weight(Wood, 1)}), {}, rows, [](int, int max) { return max; });
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Type, Wood);
    EXPECT_EQ(picked->Amount, 10);
}

TEST(AdOfferRules, TheDrawWalksTheWeightsAndTheBonusRoundsHalfToEven) {
    // The bonus of 0.5 multiplies an amount by 1.5, so 5 becomes 7.5 and 3 becomes 4.5 before
    // rounding. Soft is offered without a weight and Fish is weighted without being offered, which
    // leaves 2 + 1 = 3 to draw from.
    const List<FreeCollectable> rows{Row(BuildingType::Sawmill, 0, 9, Wood, 5),
                                     Row(BuildingType::Smithy, 0, 9, Stone, 3),
                                     Row(BuildingType::Counter, 0, 9, Soft, 7)};
    const AdOfferTrigger trigger = Trigger({Weight(Wood, 2), Weight(Stone, 1), Weight(Fish, 50)}, 0.5f);
    // Draws count from 1 and use up the weights in turn: 1 and 2 fall within Wood's weight of 2,
    // and 3 falls to Stone.
    const struct {
        int Draw;
        CollectableType Type;
        int Amount;
    } cases[] = {
        {1, Wood, 8},  // 7.5 goes up to the even 8
        {2, Wood, 8},
        {3, Stone, 4},  // 4.5 goes down to the even 4
    };
    for (const auto& [draw, type, amount] : cases) {
        int total = 0;
        // Takes the place of the random source and notes the upper bound it is asked for, which is
        // the sum of the weights that count.
        const auto picked = AdOfferRules::PickCollectable(trigger, {}, rows, [&](int, int max) {
            total = max;
            return draw;
        });
        EXPECT_EQ(total, 3) << "a weight of a kind that is not offered counts for nothing";
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->Type, type) << draw;
        EXPECT_EQ(picked->Amount, amount) << draw;
    }
    EXPECT_FALSE(AdOfferRules::PickCollectable(Trigger({Weight(Fish, 5)}), {}, rows, [](int, int) { return 1; }))
        << "no kind with a weight: no offer";
}

TEST(AdOfferRules, TheTriggerIsTheFirstOfItsTypeWhoseRangeHoldsTheQuest) {
    const auto trigger = [](AdOfferTriggerType type, int min, int max) {
        return Share(AdOfferTrigger{.QuestIndex = Share(Range{min, max}), .TriggerType = type});
    };
    using enum AdOfferTriggerType;
    // Ranges include both ends, so 4 belongs to the second entry, 5 to the third and 10 to none.
    // The first entry holds 4 and 5 as well, but its type differs and it must be passed over.
    const List<AdOfferTrigger> triggers{trigger(TimeoutElapsed, 0, 9), trigger(QuestStarted, 0, 4),
                                        trigger(QuestStarted, 5, 9)};
    EXPECT_EQ(AdOfferRules::FindTrigger(triggers, QuestStarted, 5), triggers[2]);
    EXPECT_EQ(AdOfferRules::FindTrigger(triggers, QuestStarted, 4), triggers[1]);
    EXPECT_FALSE(AdOfferRules::FindTrigger(triggers, QuestStarted, 10));
    EXPECT_FALSE(AdOfferRules::FindTrigger(triggers, SinkNotEnoughTriggered, 1));
}

TEST(BuildingAdRules, AnEntryIsChosenByTypeRangeAndKindWithTheHighestRangeAsFallback) {
    // For quest 6 both rows[1] and rows[2] fit: with no kind asked for the earlier one wins, with
    // Wood the later one. For quest 40 no Sawmill row fits, so the highest upper end decides;
    // those two both end at 9, and there the later one wins.
    const List<FreeCollectable> rows{
        Row(BuildingType::Sawmill, 0, 4, Wood, 10),  Row(BuildingType::Sawmill, 5, 9, Stone, 6),
        Row(BuildingType::Sawmill, 3, 9, Wood, 20),  Row(BuildingType::Smithy, 0, 99, Stone, 8),
        Row(BuildingType::Dormitory, 0, 9, Wood, 0), Row(BuildingType::Bonfire, 5, 9, Wood, 3),
        Row(BuildingType::Bonfire, 0, 9, Stone, 0)};
    // None as the wanted kind lifts the filter by kind. The Bonfire row that holds quest 1 gives
    // 0, so the choice falls back to the row for 5 to 9, although quest 1 lies below it.
    const struct {
        BuildingType Building;
        CollectableType Only;
        int Quest;
        Shared<FreeCollectable> Expected;
    } cases[] = {
        {BuildingType::Sawmill, None, 2, rows[0]},
        {BuildingType::Sawmill, None, 6, rows[1]},
        {BuildingType::Sawmill, Wood, 6, rows[2]},
        {BuildingType::Sawmill, None, 40, rows[2]},   // the last of the highest ranges
        {BuildingType::Sawmill, None, -1, rows[2]},   // a quest outside the line
        {BuildingType::Smithy, Wood, 1, rows[3]},     // whatever its kind
        {BuildingType::Kitchen, None, 1, nullptr},    // no row for the type: no offer, and no failure
        {BuildingType::Dormitory, None, 1, nullptr},  // only a row that gives nothing
        {BuildingType::Bonfire, None, 1, rows[5]},    // one that gives nothing is passed over, however it fits
    };
    for (const auto& [building, only, quest, expected] : cases) {
        EXPECT_EQ(BuildingAdRules::ChooseEntry(rows, building, only, quest), expected)
            << NameOf(building) << " " << quest;
    }
}

TEST(OfferStandRules, MinesAndExpeditionStandsCountTheStartsOfTheirOwnLocalities) {
    const auto expedition = [](LocalityType locality, List<ExpeditionLevelIndex> levels) {
        return Share(ExpeditionIndex{.Locality = locality, .Levels = std::move(levels)});
    };
    const auto tries = [](int level, int count) {
        return Share(ExpeditionLevelIndex{.Level = level, .TryNumber = count});
    };
    // Starts are summed over levels and localities: the Mines give 2 + 1 = 3, and the other two
    // localities together give 4 + 1 = 5.
    const List<ExpeditionIndex> played{expedition(LocalityType::Mines, {tries(1, 2), tries(2, 1)}),
                                       expedition(LocalityType::ForestSteams, {tries(1, 4)}),
                                       expedition(LocalityType::RobbersCave, {tries(1, 1)})};
    EXPECT_EQ(OfferStandRules::FrequencyCounter(OfferType::Mine1, played), 3);
    EXPECT_EQ(OfferStandRules::FrequencyCounter(OfferType::Expedition1, played), 5);
    // Zero and no value are different answers: a mines stand with nothing played has a count of 0,
    // while a resources stand has no count at all.
    EXPECT_EQ(OfferStandRules::FrequencyCounter(OfferType::Mine1, List<ExpeditionIndex>::Empty()), 0);
    EXPECT_EQ(OfferStandRules::FrequencyCounter(OfferType::Resources, played), std::nullopt)
        << "other stands have no frequency";
}

TEST(OfferStandRules, TheRollbackCountsFromTheLatestPurchaseOfAnIdThatContainsThisOne) {
    const DateTime now = DateTime::FromUnixSeconds(1772366400);
    const auto product = Share(Product{.ProductId = "com.tarnis.borea.stand",
                                       .Requirements = {Share(Requirement{RequirementType::RollbackHours, "2"})}});
    const auto purchase = [](std::string id, DateTime at) {
        return Share(Purchase{.ProductId = id, .PurchasedAt = at});
    };
    // The longer id contains the product's id, so its purchase 30 minutes ago counts and is later
    // than the exact match of 3 hours ago: 120 - 30 = 90 minutes are left. The newest purchase
    // does not contain the id; if it counted, the full 120 minutes would be left.
    const List<Purchase> purchases{purchase("com.tarnis.borea.stand", now.AddHours(-3)),
                                   purchase("com.tarnis.borea.stand_big", now.AddMinutes(-30)),
                                   purchase("com.tarnis.borea.other", now)};
    EXPECT_EQ(OfferStandRules::RollbackLeft(product, purchases, now), TimeSpan::FromMinutes(90));
    EXPECT_EQ(OfferStandRules::RollbackLeft(product, List<Purchase>::Empty(), now), TimeSpan{});
    // By then 150 minutes have passed since that purchase, so the result is -30 minutes. It is not
    // clamped, and a caller has to treat anything up to zero as over.
    EXPECT_LT(OfferStandRules::RollbackLeft(product, purchases, now.AddHours(2)), TimeSpan{}) << "over";

    const auto plain = Share(Product{.ProductId = "com.tarnis.borea.stand"});
    EXPECT_EQ(OfferStandRules::RollbackLeft(plain, purchases, now), TimeSpan{}) << "without a rollback";
}

TEST(BoosterFormat, TheSpeedCountdownShowsWholeMinutesAndSeconds) {
    // Fractions are cut off, not rounded: 245.9 is 4 * 60 + 5 and a rest, and stays 4:05. 3725
    // seconds are 1 hour, 2 minutes and 5 seconds, of which the hour is dropped.
    EXPECT_EQ(FormatBoosterCountdown(59.4f), "0:59");
    EXPECT_EQ(FormatBoosterCountdown(245.9f), "4:05");
    EXPECT_EQ(FormatBoosterCountdown(3725), "2:05") << "hours are not shown";
    EXPECT_EQ(FormatBoosterCountdown(-0.5f), "0:00");
}

}  // namespace
}  // namespace Borea
