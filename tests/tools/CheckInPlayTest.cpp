/*
 * Checks the record of names that the game's code uses, then the "in-play" rule that reports
 * content which nothing in the game reaches. The first test reads the real record; the others work
 * on a project of their own, where names are noted by hand. Each of those writes templates and
 * configuration, has ProblemsWith build a scene "Town" around some nodes and run the rule, and
 * picks single lines out of the report with LineOf. Files and noted names stay from one report to
 * the next within a test, so the order of the steps matters.
 */
#include "content/check/Rule.h"
#include "engine/scene/CodeNames.h"
#include "framework/overlays/IUiService.h"
#include "presentation/audio/InGameAudioType.h"
#include "presentation/cutscenes/ICutscenesService.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

using Engine::CodeNames;

// Uses no fixture, because the names under test are those the linked code has noted itself;
// setting them aside would leave nothing to find.
TEST(InPlayCode, TheGameNotesWhatItsCodeLoadsOpensAddsAndPlays) {
    const auto has = [](std::string_view kind, std::string_view name) {
        const std::vector<std::string> names = CodeNames::Of(kind);
        return std::ranges::find(names, name) != names.end();
    };
    EXPECT_TRUE(has(CodeNames::Templates, "Hud/Indicators")) << "the expedition's HUD loads its indicators";
    EXPECT_TRUE(has(CodeNames::Templates, "Scenes/Core")) << "the start opens the core scene";
    EXPECT_TRUE(has(Borea::OpenedScreens, "ShopOverlay")) << "the HUD opens the shop";
    EXPECT_TRUE(has(CodeNames::Components, "ObstacleTileBehaviour")) << "the snow lays its tiles";
    EXPECT_TRUE(has(Borea::PlayedSounds, "DoorOpen")) << "a building's door sounds as it opens";
    EXPECT_TRUE(has(Borea::CutscenesPlayedByCode, "intro")) << "the quest line opens with its cutscene";
    // A name that must be absent shows that the lookup can also answer no.
    EXPECT_FALSE(has(Borea::OpenedScreens, "BaseOverlay"));
}

/// The rule on a project of its own, with what its code names given by the test.
class InPlayRule : public ContentProject {
protected:
    /// What the project's code names, in place of the game's.
    static void Named(std::string_view kind, std::string_view name) { CodeNames::Note(kind, name); }

    // GoogleTest builds a new fixture for each test, so this handle is taken before the test's
    // body runs and let go after it. Names noted within one test pile up: a later ProblemsWith
    // still sees what an earlier Named gave.
    std::shared_ptr<void> _aside = CodeNames::SetAside();

    /// A template, written where the checker reads its text and where the game loads it.
    void Template(const std::string& name, const std::string& text) {
        Write("content/templates/" + name + ".json", text);
        Write("assets/templates/" + name + ".json", text);
    }

    /// The report on a scene "Town" of these nodes, which nests the audio service, and a quest line of these kinds.
    std::string ProblemsWith(const std::string& nodes, const std::string& config = "{}",
                             const std::string& kinds = "take") {
        // The audio table names three sounds for the Forge and variants for BowShot and WolfHit,
        // whatever nodes the test passes. The sound tests rely on these names, and reports made
        // for other subjects can hold lines about them too, which is why tests look at single
        // lines.
        Template("Services/Audio", R"({"MultiChannelAudioService": {"listener": "Listener", "config": {
            "building": {"sounds": {"Forge": {"build": "ForgeBuild", "working": ["ForgeWorkLoop"], "workOnce": ["ForgeWorking"]}}},
            "world": {"variants": {"BowShot": ["BowShot1"], "WolfHit": ["Impact1"]}}}},
            "children": [{"name": "Listener", "AudioListener": {}}]})");
        // The comma is left out when there are no nodes, since a trailing comma would make the
        // scene's JSON invalid.
        Template("Scenes/Town", std::string(R"({"children": [{"name": "Audio", "template": "Services/Audio"})") +
                                    (nodes.empty() ? "" : ", ") + nodes + "]}");
        std::string quests;
        // Splits the kinds at the commas and uses each start offset as the quest's id, which keeps
        // the ids distinct. "take,build,talk" gives q0, q5 and q11; the last search finds no
        // comma, so min cuts npos down to the length 15, and start becomes 16 and ends the loop.
        // An empty string still gives one quest, with an empty actionType.
        for (std::size_t start = 0; start <= kinds.size();) {
            const std::size_t end = std::min(kinds.find(',', start), kinds.size());
            if (!quests.empty()) quests += ",";
            quests += R"({"id": "q)" + std::to_string(start) + R"(", "actionType": ")" +
                      kinds.substr(start, end - start) + R"("})";
            start = end + 1;
        }
        Write("content/config/progress.json", R"({"progress": {"quests": [)" + quests + "]}}");
        Write("content/config/other.json", config);
        Named(CodeNames::Templates, "Scenes/Town");
        const std::string report = RuleProblems("in-play");
        // Guards the setup: a required field left unset in the nodes would show here, and not as a
        // puzzling line further on. It is an EXPECT because GoogleTest's ASSERT macros cannot be
        // used in a function that returns a value.
        EXPECT_THAT(report, testing::Not(HasSubstr("must be set"))) << "the town is built";
        return report;
    }
};

/// A forge with these components and children beside what every building has.
std::string Building(const std::string& type, const std::string& components, const std::string& children = "") {
    // Both extra arguments are pasted behind existing entries, so when not empty they must begin
    // with a comma. The two fixed children carry the names that idleParent and lockedParent point
    // to.
    return R"({"name": ")" + type + R"(", "BuildingBehaviour": {"id": "b", "type": ")" + type +
           R"(", "idleParent": "Built", "lockedParent": "Plot"})" + components +
           R"(, "children": [{"name": "Built"}, {"name": "Plot"})" + children + "]}";
}

/// The line of the report that names the subject, or nothing.
std::string LineOf(const std::string& report, const std::string& subject) {
    // The subject must stand between ": " and ":", so "Overlays/ShopOverlay" does not match a line
    // on "Overlays/ShopOverlayOld". The first match is returned without its newline. No match
    // gives an empty string, so an IsEmpty expectation on a misspelt subject would pass unnoticed.
    for (std::size_t start = 0; start < report.size();) {
        // A last line without a newline ends at the end of the report.
        const std::size_t end = std::min(report.find('\n', start), report.size());
        const std::string line = report.substr(start, end - start);
        if (line.find(": " + subject + ":") != std::string::npos) return line;
        start = end + 1;
    }
    return {};
}

TEST_F(InPlayRule, NamesTheComponentsThatNoLoadedTemplatePlacesAndNoCodeAdds) {
    // The clip's event calls PlayAudioOnce, and the Forge below has an Animator on this clip;
    // together they count as the strike that plays its one-shot work sounds.
    Write("assets/animations/Works.anim", "clip Strikes 1 loop\n  event .5 PlayAudioOnce\n");
    Template("Showcase/Stable", R"({"HorseBehaviour": {}})");
    Template("Animals/Horse", R"({"HorseBehaviour": {}})");
    const std::string report = ProblemsWith(
        R"({"RenderObjectBehaviour": {"id": "spot"}}, {"SignView": {"button": ".", "buttonText": "."}, "Button": {}, "Text": {}},
        {"ReplaceUtil": {"replacement": "Services/Audio"}},
        )" +
        Building("Forge", R"(, "CommonBuildingAudioBehaviour": {})",
                 R"(, {"name": "Intact", "Animator": {"controller": "Works/Strikes"}})"));

    EXPECT_THAT(LineOf(report, "HorseBehaviour"), HasSubstr("no template that the game loads places"))
        << "neither a showcase nor a template that nothing loads is played";
    EXPECT_THAT(LineOf(report, "Animals/Horse"), HasSubstr("no scene, screen, world or code loads this template"));
    EXPECT_THAT(LineOf(report, "Showcase/Stable"), IsEmpty()) << "the tool draws the showcases";
    EXPECT_THAT(LineOf(report, "RenderObjectBehaviour"), IsEmpty());
    EXPECT_THAT(LineOf(report, "ButtonView"), IsEmpty()) << "a base is met in what derives from it";
    EXPECT_THAT(LineOf(report, "MultiChannelAudioService"), IsEmpty()) << "met where the scene nests it";
    EXPECT_THAT(LineOf(report, "PrototypeController"), IsEmpty()) << "listed with its reason";
    // This component stands on the list of exceptions, so placing it in the scene turns the
    // exception itself into the problem.
    EXPECT_THAT(LineOf(report, "ReplaceUtil"), HasSubstr("is met in play now: take it off the exceptions"));
    EXPECT_THAT(LineOf(report, "Forge"), IsEmpty()) << "its clip strikes, and its loop has the common audio";

    // A world that the configuration sends the player to places the horse, and so does a field of a loaded template.
    Write("content/config/expeditions.json", R"({"expeditions": {"levels": [
        {"version": "camp-1:0:0", "locality": "mountain_camp", "level": 1, "collectObjectives": "wood:1"}]}})");
    // The path follows from the level above: the locality "mountain_camp" becomes the folder
    // MountainCamp, and the version "camp-1:0:0" gives the file name camp-1, the part before its
    // first colon.
    Template("Worlds-Stripped/MountainCamp/camp-1",
             R"({"children": [{"name": "Horse", "template": "Animals/Horse"}]})");
    const std::string inWorld = ProblemsWith("");
    EXPECT_THAT(LineOf(inWorld, "HorseBehaviour"), IsEmpty()) << "the expedition's world places it";
    EXPECT_THAT(LineOf(inWorld, "Animals/Horse"), IsEmpty());
    // The world's template stays on disk; only the level that leads to it goes. The complaint's
    // return shows that the configuration, and not the file's presence, makes a world count as
    // loaded.
    Write("content/config/expeditions.json", "{}");
    EXPECT_THAT(LineOf(ProblemsWith(""), "HorseBehaviour"), HasSubstr("no template that the game loads places"))
        << "no level goes to that world";
    EXPECT_THAT(LineOf(ProblemsWith(R"({"ReplaceUtil": {"replacement": "Animals/Horse"}})"), "HorseBehaviour"),
                IsEmpty())
        << "a field of a loaded template names it";

    // What code adds counts, and nothing else that the code names.
    Named(CodeNames::Templates, "HorseBehaviour");
    Named(Borea::OpenedScreens, "HorseBehaviour");
    // The same name noted as a template and as a screen does not count as a component: the kinds
    // are kept apart.
    EXPECT_THAT(LineOf(ProblemsWith(""), "HorseBehaviour"), HasSubstr("no code adds it"));
    Named(CodeNames::Components, "HorseBehaviour");
    EXPECT_THAT(LineOf(ProblemsWith(""), "HorseBehaviour"), IsEmpty()) << "made by code";
}

TEST_F(InPlayRule, NamesTheScreensScenesAndCatalogueTemplatesThatNothingLoads) {
    // One screen is opened, one is noted under the wrong kind, one is noted as a template without
    // its folder, and one merely begins with an opened screen's name.
    for (const char* screen : {"ShopOverlay", "SpareOverlay", "TextOverlay", "ShopOverlayOld"})
        Template(std::string("Overlays/") + screen, "{}");
    Template("Scenes/Spare", "{}");
    for (const char* shown : {"Items/Wood", "Items/Fossil", "Settlers/Villager", "Settlers/Villager-2",
                              "Cutscenes/storm", "Cutscenes/Spare"})
        Template(shown, "{}");
    // The file is called intro but answers to the id "arrival", so the quest's cutscene has to be
    // matched through `ids` and not through the template's name.
    Template("Cutscenes/intro", R"({"DefaultCutsceneBehaviour": {"ids": ["arrival"], "director": ".", "camera": "."},
        "TimelinePlayer": {"timeline": "Cutscenes/Intro"}, "Camera": {}})");
    Named(Borea::OpenedScreens, "ShopOverlay");
    Named(CodeNames::Templates, "TextOverlay");
    Named(CodeNames::Components, "SpareOverlay");
    Named(Borea::CutscenesPlayedByCode, "storm");
    // The cost "wood:3,stone:1" leads to Items/Wood, and the npc "villager" to Settlers/Villager
    // and to its numbered variant Settlers/Villager-2.
    const std::string report = ProblemsWith("", R"({"piles": [{"cost": "wood:3,stone:1", "npc": "villager"}],
        "quests": [{"cutscene": "arrival"}]})");

    EXPECT_THAT(LineOf(report, "Overlays/ShopOverlay"), IsEmpty()) << "code opens it";
    for (const char* unopened : {"Overlays/SpareOverlay", "Overlays/TextOverlay", "Overlays/ShopOverlayOld"}) {
        EXPECT_THAT(LineOf(report, unopened), HasSubstr("no scene, screen, world or code loads this template"))
            << unopened << ": no code opens it, and a longer name is another screen";
    }
    EXPECT_THAT(LineOf(report, "Scenes/Town"), IsEmpty()) << "code loads it by its name";
    EXPECT_THAT(LineOf(report, "Scenes/Spare"), HasSubstr("no scene, screen, world or code loads"))
        << "no code names the scene";
    for (const char* met :
         {"Items/Wood", "Settlers/Villager", "Settlers/Villager-2", "Cutscenes/storm", "Cutscenes/intro"}) {
        EXPECT_THAT(LineOf(report, met), IsEmpty()) << met << ": the configuration or the code names what it shows";
    }
    for (const char* unmet : {"Items/Fossil", "Cutscenes/Spare"})
        EXPECT_THAT(LineOf(report, unmet), HasSubstr("no scene, screen, world or code loads")) << unmet;

    // A loaded template that names the collectable loads its templates too.
    EXPECT_THAT(LineOf(ProblemsWith(R"({"name": "Dig", "CollectableBehaviour": {"type": "Fossil"}})"), "Items/Fossil"),
                IsEmpty())
        << "the scene names it";
}

TEST_F(InPlayRule, NamesTheSoundsThatNothingPlays) {
    // The building has its audio component but no animated clip, so nothing calls for the
    // "workOnce" sound that the table gives the Forge.
    const std::string unstruck = ProblemsWith(Building("Forge", R"(, "CommonBuildingAudioBehaviour": {})"));
    EXPECT_THAT(LineOf(unstruck, "Forge"),
                HasSubstr("its one-shot work sounds are named, but no clip of the building"));
    EXPECT_THAT(LineOf(unstruck, "BowShot"), HasSubstr("the audio table gives it sounds, but no code and no template"));

    Named(Borea::PlayedSounds, "BowShot");
    // Here the Forge lacks the audio component altogether, which brings a different message.
    // BowShot had to be noted before this report is made, while WolfHit is met through the signal
    // in the scene.
    const std::string silent =
        ProblemsWith(Building("Forge", "") + R"(, {"AudioSimplePlaySignal": {"audioType": "WolfHit"}})");
    EXPECT_THAT(LineOf(silent, "Forge"), HasSubstr("its sounds are named, but no building of the kind has an audio"));
    EXPECT_THAT(LineOf(silent, "BowShot"), IsEmpty()) << "code plays it";
    EXPECT_THAT(LineOf(silent, "WolfHit"), IsEmpty()) << "a template plays it";
}

TEST_F(InPlayRule, NamesAdvertRowsWithoutAViewAndViewsWithoutARow) {
    const std::string ads = R"({"collectables": {"ads": [
        {"buildingType": "sawmill", "indexRange": "0-9", "collectable": "wood:1", "collectableHard": "wood:3"}]}})";
    // Sawmill has a row but no view, and Smithy a view but no row, so one report covers both
    // directions. The view's fields point to the child "Pay", which carries the button and the
    // text.
    const std::string smithy = Building("Smithy", "", R"(,
        {"name": "Ads", "BuildingAdBehaviour": {"collectableViews": ["Offer"]}, "children": [
          {"name": "Offer", "CurrencyCollectableView": {"claimButton": "Pay", "priceText": "Pay"},
           "children": [{"name": "Pay", "Button": {}, "Text": {}}]}]})");
    const std::string report = ProblemsWith(smithy, ads);
    EXPECT_THAT(LineOf(report, "Sawmill"), HasSubstr("a row of collectables.ads names it, but no advert view stands"));
    EXPECT_THAT(LineOf(report, "Town/Smithy/Ads"),
                HasSubstr("offers adverts, but no row of collectables.ads names Smithy"));
}

TEST_F(InPlayRule, NamesTheKindsOfQuestThatTheLineNeverAsks) {
    // Upgrade and Find are both missing from these kinds, yet only Upgrade is reported.
    const std::string report = ProblemsWith("", "{}", "take,build,talk");
    EXPECT_THAT(LineOf(report, "Upgrade"), HasSubstr("no quest of the line is of this kind"));
    EXPECT_THAT(LineOf(report, "Build"), IsEmpty());
    EXPECT_THAT(LineOf(report, "Find"), IsEmpty()) << "nothing could complete one";
}

TEST_F(InPlayRule, NamesALocalityWhoseCustomObjectsCannotBeFound) {
    const std::string without = ProblemsWith(R"({"name": "Home", "WorldBehaviour": {"locality": "Home"}})");
    EXPECT_THAT(without, HasSubstr("Town/Home: has no othersParent, so nothing custom is found"));
    const std::string with = ProblemsWith(
        R"({"name": "Home", "WorldBehaviour": {"locality": "Home", "othersParent": "Others"}, "children": [{"name": "Others"}]})");
    // The whole report is searched, so the field's name may not turn up in a line on any other
    // subject either.
    EXPECT_THAT(with, testing::Not(HasSubstr("othersParent")));
}

}  // namespace
}  // namespace Tools
