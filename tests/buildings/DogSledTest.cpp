/*
 * Checks the rule for when the dog sled may be used, against worlds built by hand, with no game
 * running. Sled makes a world with one sled and the given dogs, and the table pairs such worlds
 * with the answer expected from IsEnabledIn.
 */
#include <gmock/gmock.h>

#include "buildings/dogsled/DogSledBehaviour.h"
#include "model/world/World.h"

namespace Borea {
namespace {

// The dogs are placed at Home whatever locality is passed, and numbered from dog-0 so that their
// ids differ.
Shared<World> Sled(LocalityType locality, BuildingState sled, std::vector<NpcState> dogs) {
    World::Builder world;
    world.Locality = locality;
    world.Buildings = {Share(Building{.Id = "dogsled", .Type = BuildingType::DogSled, .State = sled})};
    List<Npc>::Vector npcs;
    for (std::size_t i = 0; i < dogs.size(); ++i) {
        npcs.push_back(Share(Npc{
            .Id = "dog-" + std::to_string(i), .Type = NpcType::Dog, .State = dogs[i], .Locality = LocalityType::Home}));
    }
    world.Npc = npcs;
    return world.Build();
}

TEST(DogSled, AtHomeItWaitsForEveryDogToBeRescuedAndElsewhereNeedsNone) {
    using enum NpcState;
    // At Home a dog that is Frozen or merely Delivered still holds the sled back, and so does
    // having no dogs, which a plain "all are rescued" test would let through. A Locked sled stays
    // off in both localities.
    const struct {
        LocalityType Locality;
        BuildingState State;
        std::vector<NpcState> Dogs;
        bool Enabled;
    } cases[] = {
        {LocalityType::Home, BuildingState::Idle, {Idle, Working}, true},
        {LocalityType::Home, BuildingState::Idle, {Idle, Frozen}, false},
        {LocalityType::Home, BuildingState::Idle, {Delivered}, false},
        {LocalityType::Home, BuildingState::Idle, {}, false},
        {LocalityType::Home, BuildingState::Locked, {Idle}, false},
        {LocalityType::Varada, BuildingState::Idle, {}, true},
        {LocalityType::Varada, BuildingState::Locked, {}, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(DogSledBehaviour::IsEnabledIn(*Sled(row.Locality, row.State, row.Dogs), "dogsled"), row.Enabled)
            << NameOf(row.Locality) << " " << NameOf(row.State) << " with " << row.Dogs.size() << " dogs";
    }
    // An id with no building in the world counts as not enabled.
    EXPECT_FALSE(DogSledBehaviour::IsEnabledIn(*Sled(LocalityType::Varada, BuildingState::Idle, {}), "other"));
}

}  // namespace
}  // namespace Borea
