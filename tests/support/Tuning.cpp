/*
 * Prepares a game for a test in three ways. `Tuned` acts before the start, serving a patched
 * configuration from a fake network; `Give` dispatches an action to a running game's store;
 * `Staff` edits a world that is still being built.
 */
#include "support/Tuning.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/platform/Files.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "support/FakeWebTransport.h"

namespace Borea {

GameOptions Tuned(std::string_view patch) {
    constexpr const char* Url = "https://settings.test/tuned";
    Json configuration = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
    // Emptied before the merge, so that a patch's own quests survive.
    configuration["progress"]["quests"] = Json::array();
    configuration.merge_patch(ParseJson(patch));

    return {.Launch = {Url}, .BeforeStart = [document = configuration.dump()](Application& app) {
                const auto network = std::make_shared<FakeWebTransport>();
                network->Serve(Url, document);
                app.Provide<IWebTransport>(network);
            }};
}

void Give(Game& game, CollectableType type, int amount) {
    // The sign picks the update and the goods carry the size: -3 becomes a `Remove` of 3, while 0
    // goes out as an `Add` of 0.
    game.Store().Dispatch(InventoryUpdated{AsInventoryType(type),
                                           amount < 0 ? UpdateType::Remove : UpdateType::Add,
                                           ResourceSourceType::Develop,
                                           {Collectable::Of(type, std::abs(amount))}});
}

void Staff(World::Builder& world, const Post& post) {
    Building::Builder building{Building{post.Building, post.Type, BuildingState::Active, 1}};
    building.NpcIndices = {Share(NpcIndex{.NpcId = post.Npc})};
    // Taking out the same id first replaces a building or settler that the world already has,
    // where adding alone would leave two.
    world.Buildings = world.Buildings.Without(HasId(post.Building)).With(building.Build());
    world.Npc = world.Npc.Without(HasId(post.Npc))
                    .With(Share(Npc{.Id = post.Npc,
                                    .Type = post.Kind,
                                    .State = NpcState::Idle,
                                    .Locality = LocalityType::Home,
                                    .CurrentLocationId = post.Building,
                                    .Building = Share(BuildingIndex{post.Building})}));
}

}  // namespace Borea
