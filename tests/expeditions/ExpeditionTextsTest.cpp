#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "expeditions/ForestRoad.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/map/ExpeditionsOverlay.h"
#include "framework/overlays/IUiService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Languages.h"
#include "support/Tuning.h"

// The screens on the way to an expedition, in every language the game speaks.

namespace Borea {
namespace {

using testing::IsEmpty;

class ExpeditionTexts : public testing::TestWithParam<const char*> {
protected:
    ExpeditionTexts() { OpenTheExpeditionsMap(game); }

    /// Fails on every text of the screen that overflows its box or lacks a glyph, and keeps the picture.
    void Check(const std::string& screen) {
        EXPECT_THAT(game.TextFaults(), IsEmpty()) << screen;
        KeepShot(game, screen + "-" + GetParam() + ".png");
    }

    WorldStore Home() const { return Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore(); }

    Game game{InLanguage(GetParam(), Tuned())};
};

TEST_P(ExpeditionTexts, FitTheirBoxesAndHaveEveryGlyph) {
    auto& ui = game.Resolve<IUiService>();
    ui.OpenOverlayAsync<ExpeditionsOverlay>(Home()).Forget();
    game.Wait(2);
    Check("expedition-map");

    ui.OpenOverlayAsync<ExpeditionOverlay>({LocalityType::ForestSteams, Home()}).Forget();
    game.Wait(1);
    Check("expedition-levels");

    // The character has no tools: the first level asks for a pickaxe.
    game.Tap("ExpeditionOverlay/Level1/Play");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("MissingToolsOverlay"));
    Check("missing-tools");
    game.Tap("MissingToolsOverlay/Close");
    game.Wait(0.5);

    game.Tap("ExpeditionOverlay/Level1/Info");
    game.Wait(0.5);
    ASSERT_TRUE(game.IsVisible("ExpeditionResourcesOverlay"));
    Check("expedition-resources");
}

INSTANTIATE_TEST_SUITE_P(Languages, ExpeditionTexts, testing::ValuesIn(SpokenLanguages));

}  // namespace
}  // namespace Borea
