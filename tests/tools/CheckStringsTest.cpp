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

}  // namespace
}  // namespace Tools
