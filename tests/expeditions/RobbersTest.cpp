#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "expeditions/progress/IExpeditionsService.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

using enum CollectableType;

/// A town whose sled can run, with both robbers' hideouts open at their first level, played on the game's own content.
class Robbers : public testing::Test {
protected:
    Robbers() {
        game.RestartWith([](World::Builder& world) {
            Character::Builder character{*world.Character};
            character.Collectables = {Collectable::Of(Wood, 30), Collectable::Of(Rope, 3)};
            character.Tools = {Share(Tool{.Type = ToolType::Pickaxe, .Level = 1})};
            world.Character = character.Build();
        });
        auto& expeditions = game.Resolve<IExpeditionsService>();
        for (const LocalityType locality : {LocalityType::RobbersCamp, LocalityType::RobbersCave}) {
            expeditions.UnlockAsync(locality).Forget();
            expeditions.LevelUnlockAsync(locality, 1).Forget();
        }
        game.Step();
    }

    bool IsPlaying(WorldType type) const {
        try {
            return game.State()->Type == type;
        } catch (const std::exception&) {
            return false;
        }
    }

    void Play(LocalityType locality) {
        game.Resolve<IUiService>()
            .OpenOverlayAsync<ExpeditionOverlay>(
                {locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
            .Forget();
        game.Wait(0.5);
        game.Tap("ExpeditionOverlay/Level1/Play");
        game.WaitUntil([&] { return IsPlaying(WorldType::Temporary); }, 20);
        game.Wait(1);
    }

    /// Breaks the hurdle open and picks up what it drops.
    void Break(const std::string& id) {
        game.WalkTo(id, {.Within = 1.2f, .Until = [&] { return IsCleared(id); }});
        game.WaitUntil([&] { return IsCleared(id); }, 30);
        game.Wait(1.5);
    }

    bool IsCleared(const std::string& id) const {
        const auto hurdle = FirstOrDefault(game.State()->Hurdles, Where(&Hurdle::Id, id));
        return hurdle && hurdle->LatestHealth <= 0;
    }

    int Rescued() const {
        const auto& expedition = game.State()->Expedition;
        return expedition ? Sum(expedition->Rescues, [](const auto& rescue) { return rescue->Amount; }) : 0;
    }

    void Leave() {
        const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
        game.WaitUntil([&] { return game.CanTap(leave); }, 15);
        game.Tap(leave);
        game.WaitUntil([&] { return IsPlaying(WorldType::Default); }, 20);
    }

    void KeepShot(const std::string& name) {
        if (const char* folder = std::getenv("BOREA_SHOTS"))
            game.Screenshot().WritePng(std::filesystem::path(folder) / (name + ".png"));
    }

    int Held(NpcState state) const {
        return static_cast<int>(Filter(game.State()->Npc, [&](const auto& npc) { return npc->State == state; }).size());
    }

    /// The delivery point that stands nearest to the place.
    std::string SinkNear(Vector3 place) const {
        const auto sinks = OrderBy(
            game.State()->Sinks, [&](const Shared<Sink>& sink) { return Distance(AsVector3(sink->Position), place); });
        return sinks.empty() ? "" : sinks.front()->Id;
    }

    Game game{Tuned()};
};

TEST_F(Robbers, TheCampsCagesOpenWithTheKeysOfTheStrongboxesAndTheCaptivesWalkOut) {
    Play(LocalityType::RobbersCamp);
    const auto locked = [&] { return Held(NpcState::Locked); };
    EXPECT_EQ(locked(), 2) << "one captive for each of the level's two villagers, each in a cage";
    KeepShot("robbers-camp-arrival");

    for (const char* box : {"robbers-camp-strongbox-3", "robbers-camp-strongbox-4"}) Break(box);
    game.WaitUntil([&] { return game.Held(GateWoodKey) == 2; }, 10);

    for (const Shared<Npc>& captive : std::vector(game.State()->Npc.begin(), game.State()->Npc.end())) {
        if (captive->State != NpcState::Locked) continue;
        game.WalkTo(SinkNear(AsVector3(captive->Position)));
        game.WaitUntil([&] { return locked() < 2 || game.Held(GateWoodKey) < 2; }, 10);
        game.WalkTo({0, 0, 0});
    }
    game.WaitUntil([&] { return Rescued() == 2; }, 40);

    // The planks of the level come from the robbers' crates.
    std::vector<std::string> crates;
    for (const Ref<HurdlePlaceholder>& crate : Scenes::FindComponents<HurdlePlaceholder>()) {
        if (crate->Type() == "crate") crates.push_back(crate->Id());
    }
    for (const std::string& crate : crates) {
        if (game.Held(Plank) < 4) Break(crate);
    }
    EXPECT_EQ(game.Held(GateWoodKey), 0);
    if (const char* folder = std::getenv("BOREA_SHOTS")) {
        game.Screenshot().WritePng(std::filesystem::path(folder) / "robbers-camp-done.png");
    }
    Leave();
    EXPECT_EQ(game.Held(GateWoodKey), 0) << "keys stay behind";
}

TEST_F(Robbers, TheCavesKeyOpensTheGateAndTheFrozenCaptivesThawAtTheFire) {
    Play(LocalityType::RobbersCave);
    EXPECT_EQ(Held(NpcState::Frozen), 2);
    KeepShot("robbers-cave-arrival");

    Break("robbers-cave-strongbox");
    game.WaitUntil([&] { return game.Held(GateWoodKey) == 1; }, 10);
    game.WalkTo(SinkNear({0, 0, 6}));
    game.WaitUntil(
        [&] { return Sum(game.State()->Expedition->Blockers, [](const auto& b) { return b->Amount; }) == 1; }, 15);
    KeepShot("robbers-cave-gate-open");

    for (int captive = 0; captive < 2; ++captive) {
        const auto frozen = FirstOrDefault(game.State()->Npc, Where(&Npc::State, NpcState::Frozen));
        ASSERT_TRUE(frozen);
        const std::string id = frozen->Id;
        game.WalkTo(id, {.Within = 1.4f});
        game.WaitUntil([&] { return FirstOrDefault(game.State()->Npc, HasId(id))->State == NpcState::Roped; }, 10);
        if (captive == 0) KeepShot("robbers-cave-roped");
        // Past the fire, so that the captive on the rope is pulled through its warmth.
        const auto thawed = [&] { return FirstOrDefault(game.State()->Npc, HasId(id))->State != NpcState::Roped; };
        game.WalkTo({-5.5f, 0, -1}, {.Until = thawed});
        game.WalkTo({-5.5f, 0, -6}, {.Until = thawed});
        game.WaitUntil(thawed, 15);
    }
    game.WaitUntil([&] { return Rescued() == 2; }, 40);
    EXPECT_EQ(game.Held(Rope), 1) << "a rope for each captive";
    Leave();
}

}  // namespace
}  // namespace Borea
