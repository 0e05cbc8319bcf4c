/*
 * Pins the exact name and argument text under which analytics events are sent, so a renamed key, a
 * new order or another default shows as a mismatch. The event's name and its arguments as JSON are
 * joined into one line for this, and the fields kept for the log are compared on their own.
 */
#include <gtest/gtest.h>

#include "model/analytics/CommerceEvents.h"
#include "model/analytics/ProgressEvents.h"

namespace Borea {
namespace {

std::string Sent(const IAnalyticsEvent& event) {
    return event.Name() + ' ' + ToJson(event.Args());
}

TEST(AnalyticsEvents, CarryTheirArgumentsInOrder) {
    EXPECT_EQ(Sent(InAppAttempt{"p", ShopSourceType::ShopButtonClicked}),
              R"(qn_Meta_inAppAttempt {"productId":"p","sourceType":"ShopButtonClicked","openType":"None"})");
    // A number that names no source, 99 here, goes out as null.
    EXPECT_EQ(Sent(InAppResult{"p", ShopOpenType::Forced, ShopSourceType{99}, PurchaseResultType::Other}),
              R"(qn_Meta_inAppResult {"productId":"p","resultType":"Other","sourceType":null,"openType":"Forced"})");
    EXPECT_EQ(
        Sent(ResourceSpent{Collectable::Of(CollectableType::Soft, 5), ResourceSourceType::Sink, {}, "q1", nullptr}),
        R"(qn_Meta_resourceSpent {"amount":5,"resourceType":"Soft","sourceType":"Sink","productId":null})");
    // An empty reason is sent as "unknown".
    EXPECT_EQ(Sent(PurchaseFailed{"p", ""}), R"(qn_Purchase_purchaseFailed {"productId":"p","reason":"unknown"})");
    // The event's name takes the step's name without its number.
    EXPECT_EQ(Sent(BaseTutorialStepComplete{TutorialStepType::FirstMove}),
              R"(qn_Base_tutorialStepCompleteFirstMove {"stepType":"060_FirstMove"})");
}

TEST(AnalyticsEvents, TypedFieldsReachTheLogButAreNoArguments) {
    const ToolUpgradeStarted event{ToolType::Bow, 2};
    EXPECT_FALSE(event.Args());
    EXPECT_EQ(ToJson(event.Describe()), R"({"Type":"bow","Level":2,"Name":"qn_Core_toolUpgradeStarted"})");
}

}  // namespace
}  // namespace Borea
