/*
 * Opens each story screen in one language at a time and asks the game for text faults. Keys come
 * from the English strings, are translated by the localization service and are put one after
 * another into a widget that is already on screen, so texts are measured without playing the whole
 * story. Shots are kept along the way under names that end in the language. Each test must bring
 * its screen up first, because the widgets are found by their path in the live scene.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Json.h"
#include "engine/platform/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/story/CutsceneInterludeOverlay.h"
#include "presentation/story/DialogOverlay.h"
#include "presentation/story/HungerTutorialOverlay.h"
#include "quests/rules/QuestCard.h"
#include "support/Languages.h"

// The story's words and the quest card in every language the game speaks: each text fits its box and every
// character has a glyph. Where a language lacks a text, the English one that it shows instead is what is measured.

namespace Borea {
namespace {

using testing::IsEmpty;

/// The keys of the English texts that begin so.
std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    const Json texts = ParseJson(Engine::Files::Read(Engine::Files::AssetFolder() / "strings/strings-default.json"));
    std::vector<std::string> keys;
    for (const auto& [key, text] : texts.items()) {
        // A prefix that matches nothing gives an empty list, and a loop over it would pass without
        // testing anything.
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

Ref<Text> TextAt(std::string_view path) {
    return Game::FindFirst(path)->GetComponent<Text>();
}

std::string Localized(const Game& game, const std::string& key) {
    return game.Resolve<ILocalizationService>().GetString(key);
}

/// Shows each text in turn in that text widget, and fails on every one that does not fit; with a screen named, also on
/// every one that runs into or under something else of that screen.
void ExpectEachFits(Game& game, std::string_view path, const std::vector<std::string>& texts,
                    std::string_view screen = {}) {
    const Ref<Text> text = TextAt(path);
    // A copy of what the widget shows, put back at the end so that later checks and shots see the
    // screen as it was.
    const std::string before = text->Shown();
    for (const std::string& shown : texts) {
        text->SetText(shown);
        // An EXPECT and not an ASSERT, so one run reports every text that is too long, each with
        // its words.
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << shown;
        if (!screen.empty()) EXPECT_THAT(game.LayoutFaults(screen), IsEmpty()) << shown;
    }
    text->SetText(before);
}

void CloseAll(Game& game) {
    auto& ui = game.Resolve<IUiService>();
    // Takes the last overlay and waits for its closing before looking again, so the same one is
    // not closed twice and any that opens meanwhile is closed too.
    while (!ui.Overlays().empty()) {
        const Task<> closing = ui.CloseAsync(ui.Overlays().back());
        game.WaitUntil([&] { return closing.IsCompleted(); });
    }
    game.Wait(0.5);
}

class StoryTexts : public testing::TestWithParam<const char*> {
protected:
    // Held as a std::string so that the file names below can be joined with +.
    const std::string language = GetParam();
};

TEST_P(StoryTexts, TheComicFitsOnEveryPage) {
    Game game{InLanguage(language, {.ShowsOpening = true})};
    int page = 0;
    for (const char* lastWords : {"HelpDad", "Breeze", "Match"}) {
        game.WaitUntil([&] { return game.CanTap("Next"); });
        EXPECT_TRUE(game.IsVisible(lastWords));
        ++page;
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << "page " << page;
        KeepShot(game, fmt::format("comic-{}-{}.png", page, language));
        game.Tap("Next");
    }
}

TEST_P(StoryTexts, DialogLinesAndSpeakersFitTheirBubble) {
    Game game{InLanguage(language)};
    const std::vector<std::string> speakers = KeysStartingWith("npc.");
    // Guards the check of the names further down, which would otherwise cover the player alone.
    ASSERT_FALSE(speakers.empty());
    const DialogLineData smith{NpcType::Smith, "talk.smith-father"};
    const DialogLineData player{.LocalizationKey = "talk.player-father"};
    const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<DialogOverlay>({{player, smith}});
    game.Step(3);
    // The player's line comes first, so one tap brings the smith's, and the bubble is checked with
    // a speaker of the npc kind.
    game.Tap("Continue");
    game.Wait(1);
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    KeepShot(game, "dialog-" + language + ".png");

    std::vector<std::string> lines;
    for (const char* prefix : {"talk.", "beyond."}) {  // the second chapter keeps its dialogs apart
        for (const std::string& key : KeysStartingWith(prefix)) lines.push_back(Localized(game, key));
    }
    // Naming the screen adds the layout check: a long line may fit its own box and still run into
    // something else.
    ExpectEachFits(game, "Speech/Line", lines, "DialogOverlay");
    // The size counts bytes, so in scripts with several bytes to a letter this is the longest text
    // in storage and not always the widest. Among equals the first is taken.
    const auto longest = std::ranges::max_element(lines, {}, &std::string::size);
    TextAt("Speech/Line")->SetText(*longest);
    KeepShot(game, "dialog-longest-" + language + ".png");
    // The player's name is added by hand, as its key does not begin with "npc.".
    std::vector<std::string> names{Localized(game, "player.name")};
    for (const std::string& key : speakers) names.push_back(Localized(game, key));
    ExpectEachFits(game, "Stage/Name/Label", names);  // on the side of whoever speaks
    CloseAll(game);
}

TEST_P(StoryTexts, CutsceneCardsAndTheHungerLessonFit) {
    Game game{InLanguage(language)};
    auto& ui = game.Resolve<IUiService>();
    for (const std::string& key : KeysStartingWith("cutscene.")) {
        const auto card = ui.OpenOverlayAsync<CutsceneInterludeOverlay>(key);
        game.Wait(1);
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << key;
        KeepShot(game, key + "-" + language + ".png");
        // The card closes by itself. Waiting for that, with two seconds to spare, keeps the next
        // card from opening over it.
        game.WaitUntil([&] { return ui.Overlays().empty(); }, CutsceneInterludeOverlay::Duration + 2);
    }

    ui.OpenOverlayAsync<HungerTutorialOverlay>([] {}).Forget();
    // By 2.3 seconds the lesson has run through its steps, so the texts they bring in are on
    // screen when it is measured.
    game.Wait(2.3);
    EXPECT_THAT(game.TextFaults(), IsEmpty()) << "the hunger lesson";
    KeepShot(game, "hunger-" + language + ".png");
    CloseAll(game);
}

TEST_P(StoryTexts, EveryQuestOfTheLineFitsTheCard) {
    Game game{InLanguage(language, {.QuestLine = true})};
    game.WaitUntil([&] { return game.IsVisible("Quest/Frame/Active/Title"); }, 30);
    game.Wait(2);  // the card grows into place
    EXPECT_THAT(game.TextFaults(), IsEmpty());
    KeepShot(game, "quest-" + language + ".png");

    const auto& quests = game.Resolve<IParamsService>().Current<ParamsWrapper>()->Progress->Quests;
    // One title is made for each quest, so this also ensures that the search for the longest one
    // below has something to find.
    ASSERT_FALSE(quests.empty());
    std::vector<std::string> titles;
    for (const Shared<QuestValue>& quest : quests) {
        const std::string title = Localized(game, TitleKeyOf(*quest));
        // A quest with a target has its amount put into the title first, because the text with the
        // number filled in is what must fit.
        titles.push_back(quest->TargetValueType == TargetValueType::None ? title
                                                                         : Format(title, quest->TargetAsAmount()));
    }
    ExpectEachFits(game, "Quest/Frame/Active/Title", titles);
    const auto longest = std::ranges::max_element(titles, {}, &std::string::size);
    TextAt("Quest/Frame/Active/Title")->SetText(*longest);
    KeepShot(game, "quest-longest-" + language + ".png");

    // The card that a finished quest turns into.
    const Ref<SceneObject> complete = Game::FindFirst("Quest/Frame")->Find("Complete");
    const bool wasActive = complete->ActiveSelf();
    // The card is switched on and made opaque by hand, so no quest has to be finished to measure
    // it. Both are undone at the end, with the alpha set to 0.
    complete->SetActive(true);
    complete->GetComponent<CanvasGroup>()->SetAlpha(1);
    ExpectEachFits(game, "Quest/Frame/Complete/Title", {Localized(game, "mission-completed")});
    KeepShot(game, "quest-complete-" + language + ".png");
    complete->GetComponent<CanvasGroup>()->SetAlpha(0);
    complete->SetActive(wasActive);
}

// Runs every test above once for each language, each time in a game of its own.
INSTANTIATE_TEST_SUITE_P(Languages, StoryTexts, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
