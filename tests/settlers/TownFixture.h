/*
 * Starts the whole game on a town and a set of parameters that each test can edit as JSON. Derived
 * constructors and test bodies change both first; Start then writes them out, serves them to the
 * game and builds the bonfire. From there on tests act by dispatching actions to the store and by
 * driving the character, and they read results from the current state or from the scene. Records
 * outlast a settler's object, so the two ways of reading differ once a settler has been removed.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/NpcsBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"
#include "support/FakeWebTransport.h"
#include "support/Game.h"

namespace Borea {

/// The real game in a bare town of the test's own. Its buildings are only records, and its fire a trigger.
class TownFixture : public testing::Test {
protected:
    // Runs after Params and _town are filled and before any derived constructor, so derived
    // fixtures can override what is set here. The quest list is emptied; a fixture that needs
    // quests adds its own.
    TownFixture() {
        Params["buildings"] = ParseJson(R"({
            "values": [{"id": "bonfire", "buildingType": "bonfire"}, {"id": "counter", "buildingType": "counter"}],
            "levels": [{"id": "house", "type": "dormitory", "level": 1, "maxNpc": 3},
                       {"id": "house", "type": "dormitory", "level": 2, "maxNpc": 4}]})");
        Params["bonfire"] = ParseJson(R"({"levels": [{"level": 1, "npcCount": 1}, {"level": 2, "npcCount": 9}]})");
        Params["counter"] =
            ParseJson(R"({"orders": [{"indexRange": "0", "requests": "Corn:3:1", "rewards": "Soft:10"}]})");
        Params["progress"]["quests"] = Json::array();
        // The rescue's advert from the first session on, which the game's own configuration leaves to later ones.
        Params["ads"]["placements"] = ParseJson(R"([{"name": "ad_interstitial_complete_rescue", "enabled": true}])");
    }

    /// A node for the settler's template, to which a test may add.
    Json& AddSettler(const std::string& id, const std::string& type, Vector3 at) {
        return Add("Settlers", {{"name", id},
                                {"template", "Npcs/Settler"},
                                {"position", {at.X, at.Y, at.Z}},
                                {"NpcBehaviour", {{"id", id}, {"type", type}}}});
    }

    // The parent must be the name of a direct child of the town, as deeper nodes are not searched.
    // A parent without children gets its array with the first one.
    Json& Add(const std::string& parent, Json node) {
        Json& children = (*std::ranges::find_if(_town["children"],
                                                [&](const Json& each) { return each["name"] == parent; }))["children"];
        children.push_back(std::move(node));
        return children.back();
    }

    // Set values before Start, which hands them to the game. Reading a name that is not there
    // creates it as null.
    Json& Tuning(const char* name) { return Params["params"]["default"][name]; }

    /// Opens the town with a burning bonfire of level 1.
    void Start() {
        _game = std::make_unique<Game>(
            GameOptions{.Launch = {ParamsUrl},
                        .Assets = {{"templates/Worlds-Stripped/Localities/Home.json", _town.dump()}},
                        .BeforeStart = [this](Application& app) {
                            // The settings address is answered from memory, so the game loads
                            // these parameters by its normal path and needs no network.
                            const auto network = std::make_shared<FakeWebTransport>();
                            network->Serve(ParamsUrl, Params.dump());
                            app.Provide<IWebTransport>(network);
                        }});
        // The slot at (-2, 2) has weight -1 and is the one reserved for the shaman. There are five
        // slots, but how many settlers are admitted follows from npcCount of the level.
        Build("bonfire", BuildingType::Bonfire,
              {Slot(2.5f, 0), Slot(-2.5f, 0), Slot(0, 2.5f), Slot(2, 2), Slot(-2, 2, -1)});
    }

    // Valid only after Start, as are the helpers below that read state or dispatch.
    Game& Play() const { return *_game; }
    void Dispatch(const IAction& action) const { Play().Store().Dispatch(action); }

    static Shared<NpcIndex> Slot(float x, float z, int weight = 0) {
        return Share(NpcIndex{.Weight = weight, .Position = {x, 0, z}});
    }

    void Build(const std::string& id, BuildingType type, const List<NpcIndex>& slots) const {
        Dispatch(BuildingAdded{
            Share(Building{.Id = id, .Type = type, .State = BuildingState::Active, .Level = 1, .NpcIndices = slots})});
    }

    template <class Field>
    void SetBuilding(const std::string& id, Field Building::* field, std::type_identity_t<Field> value) const {
        Dispatch(BuildingUpdated{With(Play().State()->FindBuilding(id), field, value)});
    }

    /// Who holds each slot of the building.
    std::vector<std::string> Holders(const std::string& id) const {
        return Map(Play().State()->FindBuilding(id)->NpcIndices, &NpcIndex::NpcId);
    }

    Shared<Npc> Record(const std::string& id) const { return Play().State()->FindNpc(id); }
    void SetState(const std::string& id, NpcState state) const {
        Dispatch(NpcUpdated{With(Record(id), &Npc::State, state)});
    }
    void AwaitState(const std::string& id, NpcState state) const {
        Play().WaitUntil([&] { return Record(id)->State == state; });
    }
    void AwaitArrival(const std::string& id, const std::string& buildingId) const {
        Play().WaitUntil([&] { return Record(id)->CurrentLocationId == buildingId; });
    }

    /// Unset once the settler has been removed.
    static Ref<NpcBehaviour> Settler(const std::string& id) {
        return FirstOrDefault(Scenes::FindComponents<NpcBehaviour>(Inactive::Include),
                              [&](const Ref<NpcBehaviour>& npc) { return npc->Id() == id; });
    }
    // Needs a settler that is still in the scene. After a removal, read the position from its
    // record.
    static Vector3 PositionOf(const std::string& id) { return Settler(id)->Owner().Position(); }
    static bool Shows(const std::string& id, std::string_view parameter) {
        return Settler(id)->View()->Owner().GetComponent<Animator>()->GetBool(parameter);
    }
    static NpcsBehaviour& Registry() { return *Scenes::FindComponents<NpcsBehaviour>().at(0); }

    // Adds to what the character already holds, so repeated calls accumulate.
    void Give(CollectableType type, int amount) const {
        Dispatch(InventoryUpdated{
            InventoryType::Character, UpdateType::Add, ResourceSourceType::Npc, {Collectable::Of(type, amount)}});
    }
    // A snapshot of the latest properties; call it again after a change.
    Shared<Properties> User() const { return Play().Resolve<IUserService>().Latest()->Properties<Properties>(); }

    // Starting from the game's fallback settings, a test has to state only the values it depends
    // on.
    Json Params = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));

private:
    static constexpr auto ParamsUrl = "https://settings.test/params";

    // The ground's top is at y = 0 and reaches 20 from the centre on each side, so whatever is
    // added has to stand within that. The fire is at the origin, which is why tests take the
    // length of a position as the distance to it.
    Json _town = ParseJson(R"({
        "WorldBehaviour": {"locality": "Home", "environment": "Environment", "npcs": "Settlers", "npcParent": "Settlers",
                           "others": ["Settlers", "Hunger"]},
        "children": [
            {"name": "Ground", "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}},
            {"name": "Fire", "tag": "NpcFire", "SphereCollider": {"trigger": true, "radius": 3}},
            {"name": "Environment", "EnvironmentBehaviour": {"settings": "Home"}},
            {"name": "Start", "position": [0, 0, -5], "MarkerBehaviour": {"markerType": "Character"}},
            {"name": "Hunger", "HungerBehaviour": {}},
            {"name": "Settlers", "NpcsBehaviour": {"npcParent": "."}, "children": []},
            {"name": "Scenery", "children": []}]})");
    // Empty until Start. Declared last and so destroyed first, while the parameters that its start
    // hook refers to still exist.
    std::unique_ptr<Game> _game;
};

}  // namespace Borea
