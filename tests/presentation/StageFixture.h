/*
 * Gives presentation tests a real game whose params, core scene and transport are under the test's
 * control, with fakes for the objects that the services look up. A test first edits `_options` and
 * `_configuration`, then calls Start, which turns the configuration into text, serves it and
 * builds the game. Later edits to the configuration are therefore not served. Inflate works on the
 * started game, while the static helpers build scene objects and model records without it.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/scene/templates/ComponentRegistry.h"
#include "framework/scenes/ISceneEntry.h"
#include "inspection/VorbisEncode.h"
#include "model/common/WorldContext.h"
#include "presentation/render/RenderServiceContext.h"
#include "support/FakeWebTransport.h"
#include "support/Game.h"
#include "world/IWorldService.h"

namespace Borea {

/// A findable object of any kind.
template <class Interface>
struct FakeObject : Component, Interface {
    std::string Id() const override { return Owner().Name(); }
    Borea::ObjectType ObjectType() const override { return Kind; }
    Ref<SceneObject> Parent() const override { return Owner(); }

    Borea::ObjectType Kind{};
};

struct FakeBuilding : FakeObject<IRenderBuilding> {
    std::vector<FloorIndex> Floors() const override { return Passages; }

    std::vector<FloorIndex> Passages;
};

/// Knows one settler, "olaf", and notes the introductions.
struct FakeSettlers : Component, INpcProvider {
    std::optional<RenderObjects> TryFindById(const std::string& id, int) override {
        // Hands out a copy of Found, so a test fills Found before the lookup; the second argument
        // plays no part.
        return id == "olaf" ? std::optional(Found) : std::nullopt;
    }
    std::optional<RenderObjects> TryFindByType(const std::string& type, int) override {
        // A name that parses as an NpcType counts as found but brings empty objects; other names
        // give nullopt.
        return TryParseEnum<NpcType>(type) ? std::optional(RenderObjects{}) : std::nullopt;
    }
    // The tag is taken by value, so the coroutine's frame owns its copy however long the task
    // lives.
    Task<RenderObjects> FindNearestByTag(std::string tag, int) override {
        co_return tag == "Lost" ? Found : RenderObjects{};
    }
    Task<> StartIntroduceAsync(NpcType type, Ref<SceneObject> origin) override {
        co_return Calls.push_back(Format("{0} starts at {1}", type, origin->Name()));
    }
    Task<> IntroduceAsync(NpcType type) override { co_return Calls.push_back(Format("{0} speaks", type)); }

    RenderObjects Found;
    std::vector<std::string> Calls;
};

/// The real services over a core scene that holds nothing but the camera rig, the weather and a hero to follow.
class StageFixture : public testing::Test {
protected:
    /// Starts the game with what `_options` and `_configuration` have been given.
    void Start() {
        const auto network = std::make_shared<FakeWebTransport>();
        _options.Launch.ParamsUrl = "http://localhost/tuning";
        // The transport answers at the very address that the launch options name, which is how the
        // test's params reach the game.
        network->Serve(_options.Launch.ParamsUrl, _configuration.dump());
        _options.Assets["templates/Scenes/Core.json"] = R"({"children": [
            {"name": "Behaviour", "Entry": {}},
            {"name": "Weather", "template": "Presentation/Weather"},
            {"name": "Hero", "tag": "Character"},
            {"name": "Director", "template": "Presentation/Director",
             "overrides": {"Character": {"VirtualCamera": {"follow": "/Hero", "lookAt": "/Hero"}}}}]})";
        // The test's own hook is copied into `extra` before this assignment replaces it. It runs
        // last, so it finds the fake transport and Entry in place. Entry is registered because the
        // scene text above names it as a component.
        _options.BeforeStart = [network, extra = _options.BeforeStart](Application& app) {
            app.Provide<IWebTransport>(network);
            app.Instance<ComponentRegistry>().Add<Entry>();
            if (extra) extra(app);
        };
        _game.emplace(_options);
    }

    /// Makes the clip a steady hum.
    void AddClip(const std::string& name, float seconds) {
        Wave hum;
        // A square wave: the sign flips every 100 samples, so a full wave takes 200, about 220 Hz
        // at 44100 samples a second. Half a second gives 22050 samples.
        for (int i = 0; i < RoundToInt(seconds * 44100); ++i) hum.Samples.push_back(i / 100 % 2 ? 8000 : -8000);
        _options.Assets["sounds/" + name + ".ogg"] = EncodeVorbis(hum, 0.3f);
    }

    /// Makes it the latest world.
    WorldStore Inflate(const World::Builder& world) {
        return _game->Resolve<IWorldService>().InflateAsync(world.Build()).Result();
    }

    template <class T = FakeObject<IRenderObject>>
    static Ref<T> Place(std::string id, ObjectType kind, const Ref<SceneObject>& parent, Vector3 position = {}) {
        const Ref<T> object = SceneObject::Create(std::move(id), parent)->template AddComponent<T>();
        // The component is already attached when its kind is set, so code that runs during the
        // attachment sees the default kind.
        object->Kind = kind;
        object->Owner().SetPosition(position);
        return object;
    }

    static Shared<Building> BuildingOf(std::string id, BuildingType type, BuildingState state = BuildingState::Idle) {
        return Share(Building{.Id = std::move(id), .Type = type, .State = state});
    }

    static Shared<Character> CharacterIn(std::string building, int floor) {
        return Share(Character{.Building = Share(BuildingIndex{std::move(building), floor, true})});
    }

    GameOptions _options;
    // A complete set of params to start from, so a test changes just the entries it is about.
    Json _configuration = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
    // Empty until Start has run; Inflate dereferences it without a check.
    std::optional<Game> _game;

private:
    struct Entry : Component, ISceneEntry<WorldContext> {
        Task<> RenderAsync(WorldContext) override { return {}; }
    };
};

}  // namespace Borea
