#include <gmock/gmock.h>

#include "base/Format.h"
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

/// A town whose sled can run, with both robbers' hideouts open at their first two levels, played on the game's own
/// content.
class Robbers : public testing::Test {
protected:
    Robbers() {
        game.RestartWith([](World::Builder& world) {
            Character::Builder character{*world.Character};
            character.Collectables = {Collectable::Of(Wood, 40), Collectable::Of(Rope, 4)};
            character.Tools = {Share(Tool{.Type = ToolType::Pickaxe, .Level = 2}),
                               Share(Tool{.Type = ToolType::Bow, .Level = 1})};
            world.Character = character.Build();
        });
        auto& expeditions = game.Resolve<IExpeditionsService>();
        // Each write of the user's progress waits for the one before, or it would undo it.
        const auto finish = [&](Task<> write) {
            while (!write.IsCompleted()) game.Step();
        };
        for (const LocalityType locality : {LocalityType::RobbersCamp, LocalityType::RobbersCave}) {
            finish(expeditions.UnlockAsync(locality));
            finish(expeditions.LevelUnlockAsync(locality, 1));
            finish(expeditions.LevelUnlockAsync(locality, 2));
        }
        game.Step();
    }

    void Play(LocalityType locality, int level = 1) {
        // Coming home reopens the screens of the last locality.
        for (const Ref<IOverlayBase>& open : game.Resolve<IUiService>().Overlays()) {
            game.Resolve<IUiService>().CloseAsync(open).Forget();
        }
        game.Wait(0.5);
        game.Resolve<IUiService>()
            .OpenOverlayAsync<ExpeditionOverlay>(
                {locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
            .Forget();
        game.Wait(0.5);
        KeepShot(Format("{0}-level-{1}", NameOf(locality), level));
        game.Tap(Format("ExpeditionOverlay/Level{0}/Play", level));
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 20);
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

    /// Breaks hurdles of the type until the destroy objective counts so many.
    void BreakAll(const std::string& type, int count) {
        std::vector<std::string> ids;
        for (const Ref<HurdlePlaceholder>& hurdle : Scenes::FindComponents<HurdlePlaceholder>()) {
            if (hurdle->Type() == type) ids.push_back(hurdle->Id());
        }
        for (const std::string& id : ids) {
            if (Destroyed(type) >= count) return;
            Break(id);
        }
    }

    int Destroyed(const std::string& type) const {
        const auto& expedition = game.State()->Expedition;
        const auto entry = expedition ? FirstOrDefault(expedition->Destroys, Where(&Destroyable::Type, type)) : nullptr;
        return entry ? entry->Amount : 0;
    }

    /// Walks about the enemy area, shooting, until the slay objective counts so many.
    void Slay(int count, Vector3 area) {
        const auto done = [&] { return Progress(&Expedition::Slays) >= count; };
        for (int round = 0; round < 20 && !done(); ++round) {
            game.WalkTo(area + Vector3{round % 2 ? 2.f : -2.f, 0, round % 3 ? 1.f : -1.f},
                        {.Within = 0.5f, .Until = done});
            game.Wait(3);
        }
        EXPECT_TRUE(done());
    }

    template <class T>
    int Progress(List<T> Expedition::* list) const {
        const auto& expedition = game.State()->Expedition;
        return expedition ? Sum(*expedition.*list, [](const auto& item) { return item->Amount; }) : 0;
    }

    /// Opens every cage with a key from the strongboxes, and waits until the captives have walked out.
    void FreeCaptives(int count) {
        for (int box = 1; game.Held(GateWoodKey) < count; ++box) Break(Format("robbers-camp-strongbox-{0}", box));
        // Along the row of cages at the back, from west to east.
        for (const Shared<Npc>& captive : OrderBy(game.State()->Npc, [](const auto& npc) { return npc->Position.X; })) {
            if (captive->State != NpcState::Locked) continue;
            const int keys = game.Held(GateWoodKey);
            game.WalkTo(SinkNear(AsVector3(captive->Position)));
            game.WaitUntil([&] { return game.Held(GateWoodKey) < keys; }, 10);
        }
        game.WaitUntil([&] { return Rescued() == count; }, 40);
    }

    /// Ropes each frozen captive and pulls it past the fire, and waits until they have walked out.
    void ThawCaptives(int count) {
        for (int captive = 0; captive < count; ++captive) {
            const auto frozen = FirstOrDefault(game.State()->Npc, Where(&Npc::State, NpcState::Frozen));
            ASSERT_TRUE(frozen);
            const std::string id = frozen->Id;
            game.WalkTo(id, {.Within = 1.4f});
            game.WaitUntil([&] { return FirstOrDefault(game.State()->Npc, HasId(id))->State == NpcState::Roped; }, 10);
            if (captive == 0) KeepShot("robbers-cave-roped");
            // Past the fire, so that the captive on the rope is pulled through its warmth.
            const auto thawed = [&] { return FirstOrDefault(game.State()->Npc, HasId(id))->State != NpcState::Roped; };
            // Out through the gate: the halls are parted by rock.
            game.WalkTo({0, 0, 10.5f}, {.Within = 0.5f, .Until = thawed});
            game.WalkTo({0, 0, 4}, {.Within = 0.5f, .Until = thawed});
            game.WalkTo({-5.5f, 0, -1}, {.Until = thawed});
            game.WalkTo({-5.5f, 0, -6}, {.Until = thawed});
            game.WaitUntil(thawed, 15);
        }
        game.WaitUntil([&] { return Rescued() == count; }, 40);
    }

    int Rescued() const {
        const auto& expedition = game.State()->Expedition;
        return expedition ? Sum(expedition->Rescues, [](const auto& rescue) { return rescue->Amount; }) : 0;
    }

    void Leave() {
        const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
        game.WaitUntil([&] { return game.CanTap(leave); }, 15);
        game.Tap(leave);
        game.WaitUntil([&] { return game.IsPlaying(WorldType::Default); }, 20);
        game.Wait(1);
        KeepShot("home-levels");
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

    FreeCaptives(2);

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

    ThawCaptives(2);
    EXPECT_EQ(game.Held(Rope), 2) << "a rope for each captive";
    Leave();
}

TEST_F(Robbers, TheSecondLevelsAskForMoreCaptivesAndWolvesOrStrongerTools) {
    Play(LocalityType::RobbersCamp, 2);
    EXPECT_EQ(Held(NpcState::Locked), 3);
    FreeCaptives(3);
    Slay(3, {10, 0, 9});
    KeepShot("robbers-camp-2");
    Leave();

    Play(LocalityType::RobbersCave, 2);
    EXPECT_EQ(Held(NpcState::Frozen), 3);
    Break("robbers-cave-strongbox");
    game.WalkTo(SinkNear({0, 0, 6}));
    game.WaitUntil([&] { return game.Held(GateWoodKey) == 0; }, 15);
    ThawCaptives(3);
    BreakAll("iron", 3);
    Leave();
}

}  // namespace
}  // namespace Borea
