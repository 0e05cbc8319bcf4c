#include <gmock/gmock.h>

#include "commerce/offers/widgets/OfferWidgetParts.h"

namespace Borea {
namespace {

using Tarnis::Feature;
using Tarnis::FeatureType;

Shared<Tarnis::Product> WithFeature(FeatureType type, const char* value) {
    return Share(
        Tarnis::Product{.ProductId = "p", .Features = List<Feature>{Share(Feature{type, std::string(value)})}});
}

// The badges multiply in single precision and cut toward zero, so a rate never shows more than it gives.
TEST(OfferPercent, IsTheRateTimesAHundredCutTowardZero) {
    const struct {
        const char* Rate;
        int Shown;
    } cases[] = {{"0.35", 35}, {"0.29", 29}, {"0.299", 29}, {"0.999", 99}, {"0.57", 57}, {"0.5", 50}, {"1", 100}};
    for (const auto& [rate, shown] : cases) {
        EXPECT_EQ(PercentOf(WithFeature(FeatureType::DiscountRate, rate), FeatureType::DiscountRate), shown) << rate;
    }
    const auto profit = WithFeature(FeatureType::ProfitRate, "0.2");
    EXPECT_EQ(PercentOf(profit, FeatureType::DiscountRate), std::nullopt);
    EXPECT_EQ(PercentOf(nullptr, FeatureType::DiscountRate), std::nullopt);
}

}  // namespace
}  // namespace Borea
