/*
 * Plays the two robbers' levels from arrival to departure on the game's own content, so it notices
 * when that content can no longer be finished. The camp locks its captives in cages and the cave
 * freezes them behind a gate. The player helper does the walking and breaking, while the tests
 * read the state for captives, keys and goods. Order matters in the cave: the strongbox gives the
 * key, the key opens the gate, and the captives are thawed after that.
 */
#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "support/ExpeditionPlayer.h"
#include "support/Shots.h"
#include "support/Tuning.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;

/// A town whose sled can run, with both robbers' hideouts open at their first two levels, played on the game's own
/// content.
class Robbers : public testing::Test {
protected:
    Robbers() { OpenTheRobbersHideouts(game); }

    void KeepShot(const std::string& name) { Borea::KeepShot(game, name); }

    // Counts captives by their state in the store and not by scene objects.
    int Held(NpcState state) const {
        return static_cast<int>(Filter(game.State()->Npc, [&](const auto& npc) { return npc->State == state; }).size());
    }

    // The game must stay above the player, because members are built in the order of declaration
    // and the player takes a reference to the game.
    Game game{Tuned()};
    ExpeditionPlayer player{game, [this](const std::string& name) { KeepShot(name); }};
};

TEST_F(Robbers, TheCampsCagesOpenWithTheKeysOfTheStrongboxesAndTheCaptivesWalkOut) {
    player.Play(LocalityType::RobbersCamp);
    const auto locked = [&] { return Held(NpcState::Locked); };
    EXPECT_EQ(locked(), 2) << "one captive for each of the level's two villagers, each in a cage";
    KeepShot("robbers-camp-arrival");

    player.FreeCaptives(2);

    // The planks of the level come from the robbers' crates.
    std::vector<std::string> crates;
    // The ids are gathered before anything is broken, so the second loop holds no references to
    // crates that it breaks.
    for (const Ref<HurdlePlaceholder>& crate : Scenes::FindComponents<HurdlePlaceholder>()) {
        if (crate->Type() == "crate") crates.push_back(crate->Id());
    }
    for (const std::string& crate : crates) {
        // Stops breaking once 4 planks are held, so some crates may stay whole.
        if (game.Held(Plank) < 4) player.Break(crate);
    }
    // Both keys went into the cages.
    EXPECT_EQ(game.Held(GateWoodKey), 0);
    KeepShot("robbers-camp-done");
    player.Leave();
    EXPECT_EQ(game.Held(GateWoodKey), 0) << "keys stay behind";
}

TEST_F(Robbers, TheCavesKeyOpensTheGateAndTheFrozenCaptivesThawAtTheFire) {
    player.Play(LocalityType::RobbersCave);
    EXPECT_EQ(Held(NpcState::Frozen), 2);
    KeepShot("robbers-cave-arrival");

    player.Break("robbers-cave-strongbox");
    game.WaitUntil([&] { return game.Held(GateWoodKey) == 1; }, 10);
    game.WalkTo(player.SinkNear({0, 0, 6}));
    // The wait is for the recorded blocker progress to reach 1, which tells that the gate took the
    // key.
    game.WaitUntil(
        [&] { return Sum(game.State()->Expedition->Blockers, [](const auto& b) { return b->Amount; }) == 1; }, 15);
    KeepShot("robbers-cave-gate-open");

    player.ThawCaptives(2);
    EXPECT_EQ(game.Held(Rope), 2) << "a rope for each captive";
    player.Leave();
}

TEST_F(Robbers, TheSecondLevelsAskForMoreCaptivesAndWolvesOrStrongerTools) {
    player.Play(LocalityType::RobbersCamp, 2);
    EXPECT_EQ(Held(NpcState::Locked), 3);
    player.FreeCaptives(3);
    player.Slay(3, {10, 0, 9});
    KeepShot("robbers-camp-2");
    player.Leave();

    player.Play(LocalityType::RobbersCave, 2);
    EXPECT_EQ(Held(NpcState::Frozen), 3);
    player.Break("robbers-cave-strongbox");
    game.WalkTo(player.SinkNear({0, 0, 6}));
    // Here the sign is that the key has left the inventory. Thawing starts after that.
    game.WaitUntil([&] { return game.Held(GateWoodKey) == 0; }, 15);
    player.ThawCaptives(3);
    player.BreakAll("iron", 3);
    player.Leave();
}

}  // namespace
}  // namespace Borea
