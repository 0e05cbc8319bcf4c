/*
 * Feeds small catalogues written as JSON text to the worldOffers rule and looks at the lines it
 * reports. Custom makes one feature, Product puts features into a product, Row wraps a giveaway's
 * fields, and ProblemsWith joins these into one configuration file and runs the rule. Nothing is
 * cooked: the rule reads the project as written.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class WorldOfferRules : public ContentProject {
protected:
    /// The report on a catalogue of this one product, with these giveaway rows.
    std::string ProblemsWith(const std::string& product, const std::string& ads = "[]") {
        // Both arguments are pasted in as raw JSON, so ads must be a whole array. Wood is the one
        // type given an exchange rate, which the coal case below relies on.
        Write("content/config/all.json", R"({"store": {"default": [)" + product + R"(]},
            "collectables": {"exchanges": [{"type": "wood", "hardRate": 0.1}], "ads": )" +
                                             ads + "}}");
        // A new Check for each call keeps one case's lines out of the next.
        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "worldOffers") rule->Run(check);
        }
        std::string report;
        // Lines are joined without throwing, so a catalogue with no problems gives an empty
        // string.
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

// The two arguments differ in form: tags is a complete array, while features is the inside of one,
// joined by commas, so an empty string gives an empty list.
std::string Product(const std::string& tags, const std::string& features) {
    return R"({"productId": "com.tarnis.borea.offer", "active": true, "tags": )" + tags +
           R"(, "contents": [{"type": "wood", "value": "5"}], "requirements": [{"type": "consumable"}], "features": [)" +
           features + "]}";
}

// Custom("days:3") gives {"type": "custom_value", "value": "days:3"}; the value is not escaped, so
// it must hold no quotes.
std::string Custom(const std::string& value) {
    return R"({"type": "custom_value", "value": ")" + value + R"("})";
}

std::string Row(const std::string& fields) {
    return "[{" + fields + "}]";
}

TEST_F(WorldOfferRules, NameStandProductsExpeditionBonusesAndGiveawaysThatCannotWork) {
    const std::string stand = Product(R"(["offer", "map"])", Custom("offerType:Resources"));
    const std::string bonus = Product(R"(["offer", "expedition"])", Custom("offerType:ExpeditionBonus1") + "," +
                                                                        Custom("bonus:0.5") + "," + Custom("days:3"));
    const std::string row =
        R"("buildingType": "sawmill", "indexRange": "0-9", "collectable": "wood:10", "collectableHard": "wood:30")";
    // These inputs must pass first, or a problem found below could come from the shared text and
    // not from the case's own change.
    EXPECT_EQ(ProblemsWith(stand, Row(row)), "");
    EXPECT_EQ(ProblemsWith(bonus), "");

    const struct {
        // The member Product hides the function of that name only inside the struct, so the
        // initialisers still call the function.
        std::string Product, Ads, Problem;
    } cases[] = {
        {Product(R"(["map"])", Custom("offerType:Resources")), "[]", "tagged \"offer\" and \"map\""},
        {Product(R"(["offer", "map"])", ""), "[]", "names its stand"},
        {Product(R"(["offer"])", Custom("offerType:ExpeditionBonus2") + "," + Custom("days:3")), "[]",
         "tagged \"expedition\""},
        {Product(R"(["offer", "expedition"])", Custom("offerType:ExpeditionBonus1") + "," + Custom("bonus:0.5")), "[]",
         "needs \"days:\""},
        {stand, Row(R"("indexRange": "0-9", "collectable": "wood:10", "collectableHard": "wood:30")"),
         "names no building"},
        {stand, Row(R"("buildingType": "sawmill", "collectable": "wood:10", "collectableHard": "wood:30")"),
         "no quest range"},
        {stand, Row(R"("buildingType": "sawmill", "indexRange": "0-9", "collectableHard": "wood:30")"),
         "gives nothing"},
        {stand, Row(R"("buildingType": "sawmill", "indexRange": "0-9", "collectable": "wood:10")"), "sells nothing"},
        {stand,
         Row(R"("buildingType": "sawmill", "indexRange": "0-9", "collectable": "wood:10", "collectableHard": "coal:9")"),
         "Coal, which has no exchange rate"},
    };
    for (const auto& [product, ads, problem] : cases) {
        EXPECT_THAT(ProblemsWith(product, ads), testing::HasSubstr(problem)) << product << " " << ads;
    }
}

}  // namespace
}  // namespace Tools
