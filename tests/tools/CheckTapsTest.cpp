/*
 * Runs the taps rule over a small project of two templates, one with a switched-off button inside
 * a live one and one without such a pair.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class TapRules : public ContentProject {};

TEST_F(TapRules, NameAButtonThatIsOffInsideOneThatIsOn) {
    Write("assets/templates/Card.json", R"({"Button": {}, "children": [
        {"name": "Take", "Button": {"interactable": false}},
        {"name": "Badge", "Image": {}}]})");
    Write("assets/templates/Gift.json", R"({"children": [
        {"name": "Take", "Button": {}},
        {"name": "Spent", "Button": {"interactable": false}, "children": [{"name": "Seal", "Button": {"interactable": false}}]}]})");
    // Equality, not a substring, also shows that Gift.json adds nothing.
    EXPECT_EQ(RuleProblems("taps"),
              "content/templates/Card.json: Card/Take: is not interactable and keeps the taps from Card");
}

}  // namespace
}  // namespace Tools
