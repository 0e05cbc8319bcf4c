/*
 * Checks how the "shop" rule judges the offers in a store catalogue. SoundOffers builds a
 * catalogue that keeps the offers' rules, ProblemsWith writes it out and returns the report, and
 * each case replaces one piece of text in one product and looks for the matching message. The
 * products sit in a std::map, so their keys fix the order in the written list, which the last part
 * of the test depends on.
 */
#include <fmt/format.h>

#include <map>

#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

/// A catalogue whose offers keep every rule; each case changes one product.
std::map<std::string, std::string> SoundOffers() {
    // Braces are doubled because fmt reads single ones as placeholders. The placeholders are
    // filled in the order of the text, so `extra` comes before `features`, the reverse of the
    // parameters. `extra` goes inside the requirements behind an entry and must begin with a
    // comma.
    const auto offer = [](const char* id, const char* tags, const char* features, const char* extra = "") {
        return fmt::format(
            R"({{"productId": "com.tarnis.borea.{}", "tags": [{}], "requirements": [{{"type": "consumable"}}{}],
                 "contents": [{{"type": "hard", "value": "5"}}], "features": [{}]}})",
            id, tags, extra, features);
    };
    const auto custom = [](const std::string& value) {
        return R"({"type": "custom_value", "value": ")" + value + R"("})";
    };
    // The c_str() pointers below refer to temporary strings that live until the whole expression
    // ends; offer has copied their text into its result by then, so no pointer outlives its
    // string.
    return {
        {"bundle", offer("bundle", R"("offer", "triple", "right")", custom("offerType:Triple1").c_str())},
        {"pack1", offer("pack1", R"("triple")", "")},
        {"pack2", offer("pack2", R"("triple")", "")},
        {"pack3", offer("pack3", R"("triple")", "")},
        {"days", offer("days", R"("offer", "right")",
                       (custom("offerType:ThreeDays1") + "," + custom("0:hard:5,wood:2") + "," + custom("1:soft:10") +
                        "," + custom("2:potionspeed:1"))
                           .c_str(),
                       R"(, {"type": "stock_limit", "value": "1"})")},
        {"pickaxe", offer("pickaxe", R"("offer", "pickaxe")", custom("offerType:Pickaxe2").c_str())},
        {"kit", offer("kit", R"("offer", "expedition")", custom("offerType:Expedition1").c_str())},
        {"bonus1",
         offer("bonus1", R"("expedition")",
               (custom("offerType:ExpeditionBonus1") + "," + custom("bonus:0.5") + "," + custom("days:3")).c_str())},
        {"bonus2",
         offer("bonus2", R"("expedition")",
               (custom("offerType:ExpeditionBonus2") + "," + custom("bonus:1") + "," + custom("days:7")).c_str())},
        {"crate", offer("crate", R"("offer", "left")", custom("offerType:Resources").c_str())},
        {"crate.left", offer("crate.left", R"("offer")", custom("offerType:Resources").c_str())},
        {"crate.middle", offer("crate.middle", R"("offer")", custom("offerType:Resources").c_str())},
        {"crate.right", offer("crate.right", R"("offer")", custom("offerType:Resources").c_str())},
    };
}

class OfferRules : public ContentProject {
protected:
    // Keys serve the tests alone and do not reach the file: changing a productId inside the text
    // leaves its key as it was.
    std::string ProblemsWith(const std::map<std::string, std::string>& products) {
        std::string list;
        // The comma goes before each product but the first, in key order.
        for (const auto& [name, product] : products) list += (list.empty() ? "" : ",") + product;
        Write("content/config/store.json", R"({"store": {"default": [)" + list + "]}}");
        return RuleProblems("shop");
    }
};

TEST_F(OfferRules, NameOffersThatTheScreensCannotShow) {
    // The sound catalogue fails only the rules of the plain shop, which it leaves out.
    const std::string sound = ProblemsWith(SoundOffers());
    // This expected complaint also shows that the rule ran, without which the absences checked
    // next would prove nothing.
    EXPECT_THAT(sound, testing::HasSubstr("the shop has no such section"));
    // Each phrase belongs to a message about offers, so none may appear for the sound catalogue.
    for (const char* own : {"\"triple\"", "three-days", "the place", "offer type", "tabs lack", "asks for this offer",
                            "bonus: and days:", "never tagged", "no collectable name", "neither noAds"}) {
        EXPECT_THAT(sound, testing::Not(testing::HasSubstr(own))) << sound;
    }

    // In the first case the sound catalogue has four products tagged "triple", the bundle and
    // three packs; tagging the kit too makes the 5 in the message. Moving "1:soft:10" to day 3
    // leaves day 1 with no rewards.
    const struct {
        std::string Product, Replaced, By, Problem;
    } cases[] = {
        {"kit", "\"offer\", \"expedition\"", "\"offer\", \"expedition\", \"triple\"",
         "5 products are tagged \"triple\""},
        {"bundle", "offerType:Triple1", "offerType:Resources", "bundle has the offerType:Triple1"},
        {"days", "wood:2", "hard_value:2", "\"hard_value:2\" of day 0 is no collectable"},
        {"days", "1:soft:10", "3:soft:10", "has no rewards \"1:\""},
        {"days", "\"value\": \"1\"", "\"value\": \"2\"", "stock limit of 1"},
        {"days", "\"right\"", "\"left\"", "never tagged \"left\""},
        {"bundle", "\"right\"", "\"left\"", "never tagged \"left\""},
        {"kit", "\"expedition\"", "\"extra\"", "tagged with the place"},
        {"kit", "offerType:Expedition1", "offerType:Sled", "\"Sled\" names no offer type"},
        {"kit", "offerType:Expedition1", "offerType:Food1", "Expedition1: the game asks for this offer"},
        {"pickaxe", "\"hard\"", "\"Pickaxe\"", "neither noAds, pickaxe nor a collectable"},
        {"bonus2", ",{\"type\": \"custom_value\", \"value\": \"days:7\"}", "", "has its bonus: and days:"},
        {"crate.middle", "crate.middle", "crate.centre", "its tabs lack com.tarnis.borea.crate.middle"},
    };
    for (const auto& each : cases) {
        // A new catalogue for each case keeps one change from leaking into the next.
        std::map<std::string, std::string> products = SoundOffers();
        std::string& product = products.at(each.Product);
        // Only the first occurrence is replaced. In "days" the first "value": "1" is the stock
        // limit, because the requirements stand before the contents and features.
        const std::size_t at = product.find(each.Replaced);
        // Stops the test when the text to replace is gone, since replacing at npos would throw
        // without saying which case it was.
        ASSERT_NE(at, std::string::npos) << each.Replaced;
        product.replace(at, each.Replaced.size(), each.By);
        EXPECT_THAT(ProblemsWith(products), testing::HasSubstr(each.Problem)) << each.Problem;
    }

    // A stand of the same type listed before the kit would be shown in its place; after it, it is only the stand's.
    const std::string stand =
        R"({"productId": "com.tarnis.borea.journey", "tags": ["offer", "map"], "requirements": [{"type": "consumable"}],
            "contents": [{"type": "hard", "value": "5"}],
            "features": [{"type": "custom_value", "value": "offerType:Expedition1"}]})";
    // "journey" sorts before "kit" and "stand" after it, so the same product text is listed first
    // once and behind the kit the other time.
    std::map<std::string, std::string> products = SoundOffers();
    products["journey"] = stand;  // before "kit"
    EXPECT_THAT(ProblemsWith(products), testing::HasSubstr("com.tarnis.borea.journey: the game shows the first offer"));
    // Without this the earlier copy would still stand before the kit, and the complaint would
    // remain.
    products.erase("journey");
    products["stand"] = stand;
    EXPECT_THAT(ProblemsWith(products), testing::Not(testing::HasSubstr("the game shows the first offer")));
}

}  // namespace
}  // namespace Tools
