/*
 * Plays fishing from the pier in a whole game: boarding the boat, filling its net, unloading at
 * the drop ring and landing. Fish are placed on the net and the boat is sent to its rings
 * directly, so the tests do not depend on how the fish happen to swim. The catch is checked in two
 * places that must agree, the units in the saved state and the fish shown as caught in the lake.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "activities/fishing/BoatBehaviour.h"
#include "activities/fishing/FishBehaviour.h"
#include "activities/fishing/FishingBehaviour.h"
#include "base/Sequences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "model/actions/Actions.h"
#include "model/world/World.h"
#include "support/Shots.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

/// The home world with its lake and pier; ten units fill the net and each is one fish at the pier.
class Fishing : public testing::Test {
protected:
    // Searched for at each call, so it finds the lake of the present world after a restart too.
    static Ref<FishingBehaviour> Lake() { return Scenes::FindComponents<FishingBehaviour>().at(0); }
    static Ref<BoatNetBehaviour> Net() { return Scenes::FindComponents<BoatNetBehaviour>().at(0); }

    int Units() const { return BoatUnits(*game.State()); }

    // Gives -1 when the pile or its value is missing, so that an expected 0 proves an empty pile
    // is there.
    int PierFish() const {
        const Shared<Source> pile = game.State()->FindSource("pier-source");
        return pile && pile->Value ? pile->Value->Amount : -1;
    }

    static int InNet() {
        return static_cast<int>(std::count_if(Lake()->Fishes().begin(), Lake()->Fishes().end(),
                                              [](const Ref<FishBehaviour>& fish) { return fish->IsCaught(); }));
    }

    void Board() {
        // Starts close to the pier so that only the last stretch is walked.
        game.Player()->SetPosition({34.6f, 0, 8.5f});
        game.Step(2);
        try {
            game.WalkTo("Pier/Dock/Board");
        } catch (...) {
            // Keeps a picture of where the walk ended, then passes the error on so that the test
            // still fails.
            KeepShot("stuck.png");
            throw;
        }
        game.WaitUntil([&] { return game.State()->Character->Transport == TransportType::Boat; }, 10);
        game.Wait(1);
    }

    void KeepShot(const std::string& name) { Borea::KeepShot(game, name); }

    /// Lets the fish that swims nearest to the net touch it.
    void SwimIntoNet() {
        // The point is given in the net's own space, so it follows the boat's position and
        // heading.
        const Vector3 net = Net()->Owner().TransformPoint({0, 0, -0.8f});
        Ref<FishBehaviour> nearest;
        for (const Ref<FishBehaviour>& fish : Lake()->Fishes()) {
            // A caught fish is in the net already and would be the nearest. At least one fish must
            // still be free.
            if (fish->IsCaught()) continue;
            if (!nearest || Distance(fish->Owner().Position(), net) < Distance(nearest->Owner().Position(), net))
                nearest = fish;
        }
        nearest->Owner().SetPosition(net);
        game.Step(3);
    }

    // The pier's limit of 60 is the second number in the pile's text, "3 / 60".
    Game game{Tuned(R"({"character": {"capacities": [
        {"type": "aquatic", "enabled": true, "maxAmount": 30, "renderAmount": 3, "renderMultiplier": 1}]},
        "params": {"default": {"PierMaxFishAmount": 60}}})")};
};

TEST_F(Fishing, TheNetCatchesUpToItsCapacityAndTheCatchComesBackAfterARestart) {
    EXPECT_EQ(Lake()->Fishes().size(), 100u);
    std::set<std::string> kinds;
    for (const Ref<FishBehaviour>& fish : Lake()->Fishes()) {
        kinds.insert(fish->Owner().GetComponentInChildren<MeshRenderer>()->ModelName());
    }
    EXPECT_EQ(kinds.size(), 2u) << "each of the lake's two kinds of fish makes some of its twenty shoals";
    EXPECT_EQ(PierFish(), 0) << "the pier made its pile";
    Board();
    EXPECT_TRUE(Net()->Owner().ActiveInHierarchy());
    // One fish more than the net has room for.
    for (int i = 0; i < 4; ++i) SwimIntoNet();
    game.Wait(0.6);
    EXPECT_EQ(Units(), 3) << "the fourth fish found the net closed";
    EXPECT_EQ(InNet(), 3);
    EXPECT_TRUE(Scenes::FindComponents<BoatBehaviour>().at(0)->NetLocked());
    game.Steer({0.3f, -1});
    game.Wait(1.2);
    KeepShot("rowing.png");

    game.Restart();
    EXPECT_EQ(Units(), 3);
    EXPECT_EQ(InNet(), 3);
    // The catch outlasts the restart but the ride does not: the character is back on foot.
    EXPECT_EQ(game.State()->Character->Transport, TransportType::None);
}

// Without the camera rig the fade has nothing to cover and skips the boarding itself.
TEST_F(Fishing, ABoardingThatCannotFadeLeavesTheRingsAsTheyWere) {
    // Switches the camera rig off before the character reaches the ring.
    SceneObject::FindWithTag("Director")->SetActive(false);
    game.Player()->SetPosition({34.6f, 0, 8.5f});
    game.Step(2);
    game.WalkTo("Pier/Dock/Board");
    game.Wait(1.5);
    EXPECT_EQ(game.State()->Character->Transport, TransportType::None);
    EXPECT_TRUE(game.FindInWorld("Pier/Dock/Board")) << "the way aboard is open again";
}

TEST_F(Fishing, TheCatchLandsOnThePierFishByFishInTheDropRing) {
    Board();
    for (int i = 0; i < 3; ++i) SwimIntoNet();
    game.Wait(0.5);
    ASSERT_EQ(Units(), 3);
    const Ref<BoatBehaviour> boat = Scenes::FindComponents<BoatBehaviour>().at(0);
    // Sends the boat to the ring by itself, in place of steering it.
    boat->SetTarget(game.FindInWorld("Pier/Dock/Drop"));
    // The fish land one after another. The wait after the third leaves time for a surplus one to
    // show up in the exact check.
    game.WaitUntil([&] { return PierFish() >= 3; }, 10);
    game.Wait(1.5);
    EXPECT_EQ(PierFish(), 3);
    EXPECT_EQ(InNet(), Units()) << "one fish in the net for each unit aboard, also for those caught meanwhile";
    EXPECT_EQ(game.TextOf("Pier/Dock/Pile/Amount"), "3 / 60");
    KeepShot("pier.png");

    boat->SetTarget(game.FindInWorld("Pier/Dock/Land"));
    game.WaitUntil([&] { return game.State()->Character->Transport == TransportType::None; }, 10);
    game.Wait(1);
    EXPECT_TRUE(game.Player()->ActiveInHierarchy());
    // Read before the walk to the pile, so the gain of 3 is what was picked up there.
    const int held = game.Held(CollectableType::Fish);
    game.WalkTo("Pier/Dock/Pile");
    game.Wait(2);
    EXPECT_EQ(game.Held(CollectableType::Fish), held + 3);
    EXPECT_EQ(PierFish(), 0);
}

}  // namespace
}  // namespace Borea
