#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGeometry.h"
#include "framework/overlays/IUiService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "objects/sinks/SinkColliderBehaviour.h"
#include "objects/triggers/BuildingUiTriggerBehaviour.h"
#include "objects/triggers/TriggerBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/Tuning.h"

// What is drawn on the ground to be stepped on, a plot's panel, a building's spot, a ring, is where the character's
// feet set it off: all of it, and no more.

namespace Borea {
namespace {

using enum CollectableType;
using namespace Engine;

/// Metres by which an edge of the drawn mark and the edge of where it fires may differ: less than a foot.
constexpr float Slack = 0.12f;

/// On the ground, from above: the least and the most X and Z.
struct Footprint {
    float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0;

    Vector3 At(float acrossX, float alongZ) const {
        return {MinX + (MaxX - MinX) * acrossX, 0, MinZ + (MaxZ - MinZ) * alongZ};
    }
    bool Holds(Vector3 point) const { return point.X >= MinX && point.X <= MaxX && point.Z >= MinZ && point.Z <= MaxZ; }
};

std::string Describe(const Footprint& area) {
    return Format("{0:F2}..{1:F2} x {2:F2}..{3:F2}", area.MinX, area.MaxX, area.MinZ, area.MaxZ);
}

/// What the pictures of the canvas cover on the ground, as they are drawn now; none when nothing of it shows.
std::optional<Footprint> Drawn(const Canvas& canvas) {
    std::optional<Footprint> area;
    for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(canvas)) {
        const auto* image = dynamic_cast<const Image*>(shown.Widget);
        if (!image || !ScreenGeometry::IsSeen(shown)) continue;
        for (const Vector3 corner : image->Rectangle().WorldCorners()) {
            if (!area) area = Footprint{corner.X, corner.X, corner.Z, corner.Z};
            area = Footprint{std::min(area->MinX, corner.X), std::max(area->MaxX, corner.X),
                             std::min(area->MinZ, corner.Z), std::max(area->MaxZ, corner.Z)};
        }
    }
    return area;
}

/// The ground canvas drawn for the trigger: under its object or beside it, round the same middle.
Ref<Canvas> MarkOf(const SceneObject& trigger) {
    const Ref<SceneObject> parent = trigger.Parent();
    const Vector3 middle = trigger.Position();
    for (const SceneObject* around : {&trigger, static_cast<const SceneObject*>(parent.Get())}) {
        if (!around) continue;
        for (const Ref<Canvas>& canvas : around->GetComponentsInChildren<Canvas>()) {
            const Vector3 offset = canvas->Owner().Position() - middle;
            if (canvas->Space() == CanvasSpace::Ground && Vector2{offset.X, offset.Z}.Magnitude() < 1) return canvas;
        }
    }
    return {};
}

/// Walks there, closing what opens on the way, as a player would.
void WalkAround(Game& game, Vector3 point) {
    auto& ui = game.Resolve<IUiService>();
    const auto closeEverything = [&] {
        game.WaitUntil([&] {
            for (const auto& open : ui.Overlays()) open->CloseAsync().Forget();
            return ui.Overlays().empty();
        });
    };
    for (int leg = 0; leg < 5; ++leg) {
        closeEverything();
        game.WalkTo(point, {.Within = 0.5f, .Until = [&] { return !ui.Overlays().empty(); }, .Limit = 90});
        if (ui.Overlays().empty()) return;
    }
}

std::optional<Footprint> FiredBy(const SceneObject& trigger) {
    const auto bounds = trigger.GetComponent<Collider>()->Bounds();
    if (!bounds) return std::nullopt;
    return Footprint{bounds->Min.X, bounds->Max.X, bounds->Min.Z, bounds->Max.Z};
}

/// Looks at every mark of the triggers of the town that shows, each from a few steps in front of it, where it unfolds:
/// where the character's feet set it off is where it is drawn. Tells how many it looked at.
int LookAtTheMarks(Game& game) {
    std::vector<Ref<SceneObject>> triggers;
    for (const auto& each : Scenes::FindComponents<SinkColliderBehaviour>()) triggers.emplace_back(&each->Owner());
    for (const auto& each : Scenes::FindComponents<BuildingUiTriggerBehaviour>()) triggers.emplace_back(&each->Owner());
    for (const auto& each : Scenes::FindComponents<TriggerBehaviour>()) triggers.emplace_back(&each->Owner());

    int looked = 0;
    for (const Ref<SceneObject>& trigger : triggers) {
        if (!trigger || !trigger->ActiveInHierarchy() || !trigger->GetComponent<Collider>()) continue;
        const std::string path = trigger->Path();
        // Beyond the stream, before the bridge is built, is out of reach.
        try {
            WalkAround(game, trigger->Position() + Vector3{0.6f, 0, -3.2f});
        } catch (const std::exception&) {
            continue;
        }
        game.Wait(1.5);
        const Ref<Canvas> mark = MarkOf(*trigger);
        const auto drawn = mark ? Drawn(*mark) : std::nullopt;
        const auto fired = FiredBy(*trigger);
        if (!drawn || !fired) continue;
        ++looked;
        const bool same = std::abs(drawn->MinX - fired->MinX) <= Slack &&
                          std::abs(drawn->MaxX - fired->MaxX) <= Slack &&
                          std::abs(drawn->MinZ - fired->MinZ) <= Slack && std::abs(drawn->MaxZ - fired->MaxZ) <= Slack;
        EXPECT_TRUE(same) << path << " is drawn over " << Describe(*drawn) << " and fires over " << Describe(*fired);
        KeepShot(game,
                 "ground-triggers/" + std::string(trigger->Parent()->Name()) + "-" + std::string(trigger->Name()));
    }
    return looked;
}

/// The snow is cleared, so that every mark can be walked up to.
void ClearTheSnow(World::Builder& world) {
    world.Obstacles = Map(world.Obstacles, [](const Shared<Obstacle>& snow) {
        return With(snow, &Obstacle::Type, ObstacleType::Complete);
    });
}

// The plots of every sink of the town, open at once.
TEST(GroundTriggers, EveryPlotFiresWhereItIsDrawn) {
    Game game;
    game.RestartWith([](World::Builder& world) {
        world.Sinks = Map(world.Sinks, [](const Shared<Sink>& sink) { return With(sink, &Sink::Unlocked, true); });
        ClearTheSnow(world);
    });
    game.Wait(1);
    EXPECT_GE(LookAtTheMarks(game), 15) << "plots looked at";
}

// The spots at the doors of the buildings and the rings of the town that is built whole.
TEST(GroundTriggers, EverySpotAndRingFiresWhereItIsDrawn) {
    Game game;
    game.RestartWith([](World::Builder& world) {
        BuildEverything(world);
        ClearTheSnow(world);
    });
    game.Wait(1);
    EXPECT_GE(LookAtTheMarks(game), 5) << "spots and rings looked at";
}

// A player comes up to a plot from below, as the camera looks, and stops as soon as the character's feet are on its
// lower half, in its middle or near a corner: the plot takes the goods and the building goes up.
TEST(GroundTriggers, APlotBuildsFromItsLowerHalf) {
    const struct {
        const char* Quest;
        const char* Sink;
        const char* Building;
    } plots[] = {
        {"build-trading-post", "trading-post-sink", "trading-post"},
        {"build-counter", "counter-sink", "counter"},
        {"build-hunters-lodge", "hunters-lodge-sink", "hunters-lodge"},
    };
    // Across the plot, and along it from its lower edge: a tenth of the way up in the middle, and near its lower
    // corners, each come to from below. A step on the plot is a step on it, however near its edge.
    const struct {
        float Across, Along, FromX;
    } steps[] = {{0.5f, 0.1f, 0}, {0.08f, 0.15f, -1.5f}, {0.92f, 0.15f, 1.5f}};
    for (const auto& plot : plots) {
        for (const auto& step : steps) {
            Game game;
            game.RestartAtQuest(plot.Quest, [](World::Builder& world) {
                world.Obstacles = Map(world.Obstacles, [](const Shared<Obstacle>& snow) {
                    return With(snow, &Obstacle::Type, ObstacleType::Complete);
                });
            });
            game.Store().Dispatch(SinkUnlocked{plot.Sink});
            game.Wait(1);
            Give(game, Wood, 30);
            Give(game, Stone, 10);
            const Ref<SceneObject> box = game.FindInWorld(plot.Sink);
            ASSERT_TRUE(box) << plot.Sink;
            const Ref<Canvas> mark = MarkOf(*box->Find("Box"));
            // Where the character stops before the step: the panel has unfolded, and the character is off it.
            const Vector3 middle = box->Position();
            WalkAround(game, middle + Vector3{step.FromX, 0, -3.5f});
            game.Wait(1.5);
            ASSERT_TRUE(mark && Drawn(*mark)) << plot.Sink << " shows no plot";
            const Footprint drawn = *Drawn(*mark);
            const Vector3 onIt = drawn.At(step.Across, step.Along);
            game.WalkTo(onIt, {.Within = 0.05f, .Until = [&] { return game.Held(Stone) < 10; }, .Limit = 20});
            const Vector3 feet = game.Player()->Position();
            EXPECT_TRUE(drawn.Holds(feet)) << plot.Sink << ": the character stopped off the plot, at " << feet.X << ", "
                                           << feet.Z << " of " << Describe(drawn);
            // The goods are all taken, and the builders start on it.
            game.WaitUntil([&] { return game.State()->FindSink(plot.Sink)->Completed; }, 8);
            game.WaitUntil(
                [&] { return Any(game.State()->Activities, Where(&Activity::Id, std::string(plot.Building))); }, 3);
            KeepShot(game, Format("ground-triggers/{0}-{1}-{2}", plot.Building, static_cast<int>(step.Across * 100),
                                  static_cast<int>(step.Along * 100)));
        }
    }
}

}  // namespace
}  // namespace Borea
