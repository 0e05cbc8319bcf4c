/*
 * Runs the pointers in a whole game: a pack of five wolves stands off to the right, and the
 * level's objective asks for three of them. The indicators are put on the HUD by hand, and the
 * test then follows two counts, the pointers that exist and those that are visible. It changes one
 * condition at a time, by killing a wolf, holding the camera elsewhere and walking up to the pack,
 * so each step starts from the state that the one before it left.
 */
#include "character/CharacterBehaviour.h"
#include "engine/platform/Screen.h"
#include "engine/scene/templates/Template.h"
#include "expeditions/enemies/EnemiesBehaviour.h"
#include "expeditions/indicators/IndicatorView.h"
#include "expeditions/indicators/IndicatorsBehaviour.h"
#include "model/actions/ExpeditionActions.h"
#include "objects/Yard.h"
#include "presentation/render/SharedRenderService.h"
#include "support/Shots.h"

namespace Borea {
namespace {

constexpr auto Config = R"({
    "enemies": {
        "entries": [{"id": "wolf", "type": "wolf", "health": 40, "renderDamage": "7", "detect": "false:3"}],
        "areas": [{"id": "pack", "level": 1, "maxCount": 5, "enemyIds": "wolf"}]},
    "expeditions": {"levels": [{"locality": "forest_steams", "level": 1, "slayObjectives": "wolf:3"}]},
    "params": {"default": {"ExpeditionIndicatorsMinDistance": 40, "ExpeditionIndicatorsSimilarTypesShowCount": 1,
                           "ExpeditionIndicatorsGroupRadius": 5}}})";

// Two points in a box of 3 by 3 are at most about 4.25 apart, under the group radius of 5, so
// wolves that keep to the box form one group wherever they spawn.
const Yard Hunt{.Nodes = R"([{"name": "Enemies", "EnemiesBehaviour": {"areas": ["Pack"]}, "children": [
        {"name": "Pack", "position": [28, 0, 0], "EnemyAreaBehaviour": {"id": "pack", "area": "."},
         "BoxCollider": {"trigger": true, "center": [0, 1, 0], "size": [3, 2, 3]}}]}])",
                .Fields = R"({"enemies": "Enemies", "enemiesParent": "Enemies"})",
                .Config = Config};

// Inactive objects are included because a hidden pointer still exists. Without them the total
// would shrink whenever a pointer hides.
std::vector<Ref<IndicatorView>> Pointers() {
    return Scenes::FindComponents<IndicatorView>(Inactive::Include);
}

int Shown() {
    return static_cast<int>(std::ranges::count_if(Pointers(), &IndicatorView::IsVisible));
}

TEST(Indicators, PointFromTheEdgeAtTheNearestWolvesOfTheObjectiveWhileTheyAreOffScreen) {
    Game game{Hunt};
    game.WaitUntil([&] { return game.State()->Enemies.Count() == 5; });
    // The expedition goes in through a restart once the wolves exist, since it supplies the level
    // whose slay objective makes wolves a target.
    game.RestartWith([](World::Builder& world) {
        world.Expedition = Share(Expedition{.Locality = LocalityType::ForestSteams, .Level = 1});
    });
    game.Wait(0.5);

    const Ref<SceneObject> hud = game.FindInWorld("HomeHud");
    const Ref<IndicatorsBehaviour> indicators = Template::Load("Hud/Indicators").Instantiate<IndicatorsBehaviour>(hud);
    const Ref<CharacterBehaviour> character = Only<CharacterBehaviour>();
    indicators->Initialize(character->AsStore(), character);
    // Pointers appear some frames after Initialize, so the counts wait for the first of them and
    // then two frames more.
    game.WaitUntil([&] { return !Pointers().empty(); });
    game.Step(2);

    EXPECT_EQ(Pointers().size(), 3u) << "the three nearest of five wolves";
    EXPECT_EQ(Shown(), 1) << "the pack is one group, and one group of an icon shows";
    const auto shown = FirstOrDefault(Pointers(), &IndicatorView::IsVisible);
    ASSERT_TRUE(shown);
    const Vector3 at = shown->Owner().Position();
    const Vector2 screen = App().Instance<Screen>().Size();
    // The right half is enough for the check, as the exact height depends on where in the box the
    // wolves stand.
    EXPECT_TRUE(at.X > screen.X / 2 && at.X <= screen.X) << "on the right edge, toward the pack: " << at.X;
    EXPECT_TRUE(at.Y >= 0 && at.Y <= screen.Y) << at.Y;
    game.Wait(0.5);
    KeepShot(game, "indicators.png");

    // The nearest wolf has a pointer. Killing it brings in the next one, and its own pointer stays hidden.
    const std::string nearest = (*Only<EnemiesBehaviour>()->TryFindNearest(EnemyType::Wolf, 1)).front()->Id();
    // The damage of 100 exceeds the 40 health, and the removal then takes the wolf out of the
    // state. The dead wolf's pointer is still among those counted: three from before and one for
    // the wolf that moves up make 4.
    game.Store().Dispatch(EnemyDamageUpdated{nearest, 100});
    game.Store().Dispatch(EnemyRemoved{nearest});
    game.Wait(1.5);
    EXPECT_EQ(Pointers().size(), 4u);
    EXPECT_EQ(Shown(), 1);

    const Ref<IRenderObject> wolf = (*Only<EnemiesBehaviour>()->TryFindNearest(EnemyType::Wolf, 1)).front();
    // The task is kept so that the test can look while the focus runs and then wait for its end.
    const Task<> focus = SharedRenderService::Instance()->FocusAsync(wolf, false);
    game.Step(2);
    EXPECT_EQ(Shown(), 0) << "while the camera is held elsewhere";
    game.WaitUntil([&] { return focus.IsCompleted(); });
    game.Step(2);
    EXPECT_EQ(Shown(), 1) << "back with the camera";

    game.WalkTo({35, 0, -10}, {.Within = 1});
    game.Step(2);
    EXPECT_EQ(Shown(), 0) << "the pack is on screen";
}

}  // namespace
}  // namespace Borea
