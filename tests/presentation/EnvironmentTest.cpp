/*
 * Checks weather, scene light and fog, level variations and floating objects against small
 * templates held as JSON in memory. The fixture enters those templates, starts the game and keeps
 * the scene's first WeatherBehaviour. Tests of a locality go through Enter, which inflates a world
 * and ties the locality's template to that weather, so updates dispatched to the returned store
 * can drive the effects. The other tests instantiate templates directly and compare the resulting
 * objects and render settings.
 */
#include "StageFixture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "presentation/environment/EnvironmentBehaviour.h"
#include "presentation/environment/VersionsBehaviour.h"
#include "presentation/environment/WeatherBehaviour.h"

namespace Borea {
namespace {

class Surroundings : public StageFixture {
protected:
    Surroundings() {
        _options.Assets["templates/Town.json"] = R"({"EnvironmentBehaviour": {"settings": "Home"}})";
        _options.Assets["templates/Cave.json"] = R"({"EnvironmentBehaviour": {"settings": "Mines"}})";
        // The key Fir has to match the model "Fir h=5" in the template below, so what follows the
        // model's name must not count. Tuft is likewise a model name: it switches off the object
        // called Grass.
        _options.Assets["environments/styles/Bare.json"] = R"({"ground": "Tile_Night", "fog": {"end": 33},
            "replace": {"Fir": "Birch"}, "disable": ["Tuft"]})";
        _options.Assets["templates/Forest.json"] = R"({
            "VersionsBehaviour": {
              "variations": {"a": {"angle": 90, "objects": ["A"]}, "b": {"angle": 180, "objects": ["B"]}},
              "styles": {"default": "Dusk", "bare": "Bare"}},
            "children": [
              {"name": "Ground", "MeshRenderer": {"model": "Floor", "material": "Tile_Snow"}},
              {"name": "Grass", "MeshRenderer": {"model": "Tuft", "material": "Unlit"}},
              {"name": "A", "active": false, "MeshRenderer": {"model": "Fir h=5"}}, {"name": "B", "active": false}]})";
        _options.Assets["templates/Buoy.json"] =
            R"({"FloatingRenderer": {"root": ".", "isMoving": true, "isRotating": true}})";
        Start();
        _weather = Scenes::FindComponents<WeatherBehaviour>().at(0);
    }

    // Every call binds a new store to the same weather, so a second call replaces the locality
    // under effects that may still be running.
    WorldStore Enter(const char* locality) {
        World::Builder world;
        world.Character = Share(Character{});
        const WorldStore store = Inflate(world);
        Template::Load(locality).Instantiate<EnvironmentBehaviour>()->Initialize(store, _weather);
        return store;
    }

    bool Plays(const char* effect) const {
        return _weather->Owner().Find(effect)->GetComponent<ParticleSystem>()->IsPlaying();
    }

    Ref<WeatherBehaviour> _weather;
};

TEST_F(Surroundings, SnowFallsOnlyOutdoorsWhereTheLocalityHasIt) {
    const WorldStore store = Enter("Town");
    EXPECT_TRUE(Plays("Snow"));
    store->Dispatch(CharacterBuildingUpdated{"saloon", 1, true});
    // Snow may take a while to stop, hence the wait with a limit of 8. Its return is expected
    // within the dispatch itself, as no frame runs between the Empty() update and the check after
    // it.
    _game->WaitUntil([&] { return !Plays("Snow"); }, 8);
    store->Dispatch(CharacterBuildingUpdated::Empty());
    EXPECT_TRUE(Plays("Snow"));

    Enter("Cave");
    _game->WaitUntil([&] { return !Plays("Snow"); }, 8);
    const auto mines = EnvironmentSettings::Load("Mines");
    EXPECT_EQ(Light::FindDirectional()->Color(), mines.LightColor);
    EXPECT_EQ(App().Instance<RenderSettings>().Fog, mines.Fog);
}

TEST_F(Surroundings, TheColdComesSlowlyAndGoesQuickly) {
    Enter("Town");
    const Ref<Light> sun = Light::FindDirectional();
    const Color warm = sun->Color();
    _weather->RenderFreezing(true);
    _game->Wait(1.4);
    // The cold is still fading in at 1.4 and has to be complete at 1.55, after the next wait.
    EXPECT_NE(sun->Color(), WeatherBehaviour::FreezingLightColor);
    _game->Wait(0.15);
    EXPECT_EQ(sun->Color(), WeatherBehaviour::FreezingLightColor);
    EXPECT_TRUE(Plays("Freezing"));

    // Repeating the request while already frozen must not disturb the thaw that follows it; the
    // last call decides.
    _weather->RenderFreezing(true);
    _weather->RenderFreezing(false);
    _game->Wait(0.55);
    EXPECT_EQ(sun->Color(), warm);
    // The long second wait catches a leftover fade that would pull the light back to the freezing
    // colour after the thaw.
    _game->Wait(3);
    EXPECT_EQ(sun->Color(), warm);
    EXPECT_FALSE(Plays("Freezing"));
}

TEST_F(Surroundings, TwoVersionsOfOneWorldDifferInRotationObjectsGroundAndFog) {
    const auto build = [](ExpeditionLevelVersion version) {
        const auto versions = Template::Load("Forest").Instantiate<VersionsBehaviour>();
        versions->ApplyRotate(version);
        versions->ApplyValues(version);
        return Ref{&versions->Owner()};
    };
    const auto renderer = [](const Ref<SceneObject>& world, const char* name) {
        return world->Find(name)->GetComponent<MeshRenderer>();
    };

    // With neither variation nor style named, the level keeps its rotation, leaves A and B
    // inactive and takes the "default" style, which turns Tile_Snow into Tile_Dusk.
    const Ref<SceneObject> plain = build({"forest"});
    EXPECT_EQ(plain->Forward(), Vector3::Forward);
    EXPECT_FALSE(plain->Find("A")->ActiveSelf() || plain->Find("B")->ActiveSelf());
    EXPECT_EQ(renderer(plain, "Ground")->MaterialName(), "Tile_Dusk");
    plain->DestroyImmediate();

    const Ref<SceneObject> bare = build({"forest", "b", "bare"});
    // Variation b turns the level by 180 degrees, so forward goes from Z = 1 to about -1; the
    // tolerance absorbs rounding in the rotation.
    EXPECT_NEAR(bare->Forward().Z, -1, 1e-5);
    EXPECT_TRUE(bare->Find("B")->ActiveSelf());
    EXPECT_FALSE(bare->Find("A")->ActiveSelf() || bare->Find("Grass")->ActiveSelf());
    // Object A is inactive under variation b, yet its model must be replaced too, so the style has
    // to reach inactive children.
    EXPECT_EQ(renderer(bare, "A")->ModelName(), "Birch");
    EXPECT_EQ(renderer(bare, "Ground")->MaterialName(), "Tile_Night");
    EXPECT_EQ(renderer(bare, "Grass")->MaterialName(), "Unlit");
    EXPECT_EQ(App().Instance<RenderSettings>().Fog.End, 33);
}

TEST_F(Surroundings, AFloatingObjectSwaysWithinItsLimitsAndKeepsItsHeading) {
    const Ref<SceneObject> buoy = Template::Load("Buoy").Instantiate();
    // Both start at the rest pose of 0, so a buoy that never moved would fail the checks on the
    // limits below.
    float lowest = 0, steepest = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        _game->Step();
        lowest = std::min(lowest, buoy->Position().Y);
        steepest = std::max(steepest, Angle(buoy->Up(), Vector3::Up));
    }
    EXPECT_NEAR(lowest, -0.2, 0.001);
    // Tilts of 2.5 degrees about two axes combine to about 3.54. The run has to be long enough for
    // both to come near their peak in the same frame, which is why this tolerance is wider than
    // the one for height.
    EXPECT_NEAR(steepest, std::hypot(2.5, 2.5), 0.1);
    EXPECT_NEAR(buoy->Forward().X, 0, 0.001);
}

}  // namespace
}  // namespace Borea
