#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class StringRules : public ContentProject {
protected:
    std::string Problems() { return RuleProblems("strings"); }
};

TEST_F(StringRules, EveryLanguageHasEveryEnglishKeyWithItsPlaceholders) {
    Write("content/strings/en/quests/line.json", R"({"quest.a": "Cut {0} wood", "quest.b": "Rest", "c": "C"})");
    Write("content/strings/fr/quests/line.json", R"({"quest.a": "Coupez du bois", "c": "C", "d": "D"})");
    Write("content/strings/ru/line.json", R"({"quest.a": "Нарубите дров: {0}", "quest.b": "Отдых", "c": "C"})");

    const std::string report = Problems();
    EXPECT_THAT(report, AllOf(HasSubstr("content/strings/fr/quests/line.json: quest.b: has no translation"),
                              HasSubstr("content/strings/fr/quests/line.json: quest.a: has other placeholders"),
                              HasSubstr("content/strings/fr/quests/line.json: d: has no English text"),
                              Not(HasSubstr("ru/")), Not(HasSubstr("content/strings/en"))));
}

TEST_F(StringRules, CompleteLanguagesPass) {
    Write("content/strings/en/a.json", R"({"yes": "Yes {0}"})");
    Write("content/strings/ge/b.json", R"({"yes": "Ja {0}"})");
    EXPECT_EQ(Problems(), "");
}

TEST_F(StringRules, TwoThingsThatEnglishTellsApartAreNamedApartEverywhere) {
    Write("content/strings/en/shop.json", R"({"shop.title": "Trading Store", "hud.shop": "Shop", "take": "Take"})");
    Write("content/strings/en/trading.json", R"({"trader.title": "Trading post", "get": "Get"})");
    Write("content/strings/en/collectables.json", R"({"spade": "Spade", "hut": "Hunters' lodge"})");
    Write("content/strings/en/framework.json", R"({"shovel": "Shovel", "showcase.title": "Hunters’ Lodge"})");
    // The same thing may keep one name; texts that name nothing may share one.
    Write("content/strings/ge/shop.json", R"({"shop.title": "Handelsposten", "hud.shop": "Laden", "take": "Holen"})");
    Write("content/strings/ge/trading.json", R"({"trader.title": "Handelsposten!", "get": "Holen"})");
    Write("content/strings/ge/collectables.json", R"({"spade": "Spaten", "hut": "Jägerhütte"})");
    Write("content/strings/ge/framework.json", R"({"shovel": "SPATEN", "showcase.title": "Jägerhütte"})");

    const std::string report = RuleProblems("names");
    EXPECT_THAT(report, AllOf(HasSubstr("ge/trading.json: trader.title: is named \"Handelsposten!\" as shop.title is"),
                              HasSubstr("ge/collectables.json: spade: is named \"Spaten\" as shovel is")));
    EXPECT_THAT(report,
                AllOf(Not(HasSubstr("hut")), Not(HasSubstr("showcase")), Not(HasSubstr("get")), Not(HasSubstr("en/"))));
}

}  // namespace
}  // namespace Tools
