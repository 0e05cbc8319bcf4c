/*
 * Plays the quests that take place on the lake: boarding the boat, catching fish and bringing the
 * catch to land. PlayOnWater repeats Fish until enough is held or the trips run out. A trip boards
 * at the pier, chases fish with Row, unloads and lands through RowAroundPier, and ends on foot at
 * the pile. Row steers frame by frame, while RowAroundPier strings several rows together to get
 * past the pier. Progress is read from the game's state, through the units aboard and the
 * character's transport.
 */
#include "activities/fishing/BoatBehaviour.h"
#include "activities/fishing/FishBehaviour.h"
#include "activities/fishing/FishingBehaviour.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "play/bot/QuestBot.h"

namespace Borea {
namespace {

bool IsOnBoat(const World& world) {
    // A world without a character counts as not aboard.
    return world.Character && world.Character->Transport == TransportType::Boat;
}

/// What moves on the water while the character rows.
Ref<SceneObject> BoatHull() {
    const auto movement = FirstOrDefault(Scenes::FindComponents<BoatMovementBehaviour>());
    if (!movement) throw Error("there is no boat on the water");
    return Ref<SceneObject>(movement->Owner());
}

}  // namespace

bool QuestBot::IsAboard() const {
    return IsOnBoat(*_game.State());
}

// True means that the quest was of a kind handled here, not that it has been met: it is also
// returned when six trips were not enough.
bool QuestBot::PlayOnWater(const QuestValue& quest) {
    if (quest.ActionType == ActionType::Trigger && quest.TargetValue == "boat") {
        Board();
        _game.Wait(1);
        return true;
    }
    if (quest.ActionType != ActionType::Collect || quest.TargetValueType != TargetValueType::Collectable) return false;
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    if (!goal || goal->Value->Type != CollectableType::Fish) return false;
    const auto enough = [&] {
        return IsQuestOver(quest.Id) || _game.Held(CollectableType::Fish) >= goal->Value->Amount;
    };
    for (int trips = 0; trips < 6 && !enough(); ++trips) {
        // Asks for what is still missing: with a goal of 10 and 4 held, the trip is for 6.
        Fish(goal->Value->Amount - _game.Held(CollectableType::Fish));
    }
    return true;
}

void QuestBot::Board() {
    if (IsOnBoat(*_game.State())) return;
    const Ref<SceneObject> board = _game.FindInWorld("Pier/Dock/Board");
    if (!board) throw Error("there is no pier to board the boat from");
    Trace("boards the boat");
    TryWalk(board->Position(), {.Within = 0.2f, .Until = [&] { return IsOnBoat(*_game.State()); }});
    // Boarding may follow a little after the walk has ended, so the state is given up to 10 more
    // seconds.
    _game.WaitUntil([&] { return IsOnBoat(*_game.State()); }, 10);
    _game.Wait(1);
}

// Target and condition are functions because they are asked anew in each frame, which lets the
// boat follow a fish that moves. Returns true once the condition holds and false when the limit,
// in game seconds, has passed; the joystick is released either way.
bool QuestBot::Row(const std::function<Vector3()>& target, const std::function<bool()>& until, double limit) {
    const Ref<SceneObject> hull = BoatHull();
    // The shore's fences turn the boat aside: when it has come no nearer for a while, it rows off sideways.
    float nearest = std::numeric_limits<float>::max();
    int stuck = 0, aside = 0;
    for (int frame = 0; !until(); ++frame) {
        if (frame * Game::FrameSeconds > limit) {
            _game.ReleaseJoystick();
            Trace(Format("the boat got no nearer than {0:F1}, {1:F1} to {2:F1}, {3:F1}", hull->Position().X,
                         hull->Position().Z, target().X, target().Z));
            return false;
        }
        const Vector2 ahead = (target() - hull->Position()).XZ();
        Vector2 direction = ahead.Normalized();
        if (aside > 0) {
            // A quarter turn on the water, where the vector's Y is the world's Z: a heading of (1,
            // 0) becomes (0, 1).
            direction = Vector2{-direction.Y, direction.X};
            --aside;
        } else if (ahead.Magnitude() < nearest - 0.05f) {
            // A gain of 0.05 or less does not count, so a boat that trembles against a fence is
            // still found stuck.
            nearest = ahead.Magnitude();
            stuck = 0;
        } else if (++stuck == 90) {
            // After 90 frames without a gain the boat rows sideways for 40.
            aside = 40;
            stuck = 0;
            // The detour may lead farther from the target. Without this reset, the old best
            // distance would make the way back count as being stuck.
            nearest = std::numeric_limits<float>::max();
        }
        _game.Steer(direction);
        _game.Step();
    }
    _game.ReleaseJoystick();
    return true;
}

// Rows in legs: out past the pier's end, round to the target's side, past the landing ring if it
// lies in the way, and then to the target. The legs' own results are ignored, since each ends
// early once the condition holds or its time is up. What is returned is whether the condition
// holds at the end.
bool QuestBot::RowAroundPier(Vector3 target, const std::function<bool()>& until) {
    // The walk runs out into the lake, and the net that trails behind the boat catches on it: the boat rows clear of
    // its end first, and round it to the side where the target lies.
    const Ref<SceneObject> end = _game.FindInWorld("Pier/Dock/End");
    const Ref<SceneObject> hull = BoatHull();
    if (end) {
        constexpr float Clear = 3.4f, HalfWalk = 1.6f;
        const Vector3 tip = end->Position();
        const auto side = [&](Vector3 point) {
            // Tells on which side of the walk a point lies, or 0 when it is in line with it. With
            // the tip at Z 10, the band runs from 8.4 to 11.6: 12 gives 1, 8 gives -1 and 11 gives
            // 0.
            return point.Z > tip.Z + HalfWalk ? 1 : point.Z < tip.Z - HalfWalk ? -1 : 0;
        };
        const float x = tip.X + Clear;
        const int from = side(hull->Position()), to = side(target);
        // A boat that is already on the target's side needs no detour; one in line with the walk,
        // or on another side, does.
        if (from == 0 || from != to) {
            // Keeps the boat's own Z, so the first leg runs straight out and does not cut across
            // the pier's end.
            const Vector3 out{x, 0, hull->Position().Z};
            Row([&] { return out; }, [&] { return until() || hull->Position().X >= x - 0.5f; }, 20);
            // A target in line with the walk gives no side to aim for, so the boat passes the tip
            // on the side of lower Z, 3.2 away from it.
            const Vector3 round{x, 0, to == 0 ? tip.Z - 2 * HalfWalk : target.Z};
            Row([&] { return round; }, [&] { return until() || Distance(hull->Position().XZ(), round.XZ()) < 0.8f; },
                20);
        }
    }
    // The ring that lands the boat ends the trip when the boat crosses it on its way elsewhere.
    if (const Ref<SceneObject> land = _game.FindInWorld("Pier/Dock/Land"); land && !until()) {
        const Vector2 from = hull->Position().XZ(), to = target.XZ(), ring = land->Position().XZ();
        const Vector2 along = to - from;
        // Finds the point of the straight way that is nearest to the ring. From (0, 0) to (10, 0)
        // with the ring at (4, 1), t is 0.4 and the point (4, 0), at a distance of 1. The lower
        // bound of 0.01 avoids a division by zero when the boat is already at the target.
        const float t = Clamp(Dot(ring - from, along) / std::max(Dot(along, along), 0.01f), 0.0f, 1.0f);
        // The second test spares a trip that is meant for the ring itself, which must not be led
        // around it.
        const bool crosses = Distance(from + along * t, ring) < 2.6f && Distance(to, ring) > 1.5f;
        if (crosses) {
            // Passes the ring on the side away from the pier's end, at 2.8, just beyond the 2.6
            // that counts as crossing.
            const float away = end && ring.Y > end->Position().Z ? 2.8f : -2.8f;
            const Vector3 past{ring.X, 0, ring.Y + away};
            Row([&] { return past; }, [&] { return until() || Distance(hull->Position().XZ(), past.XZ()) < 0.8f; }, 20);
        }
    }
    // A ring counts the boat that rests in it.
    Row([&] { return target; }, [&] { return until() || Distance(hull->Position().XZ(), target.XZ()) < 0.7f; }, 40);
    // Gives the ring up to 600 frames to count the resting boat.
    for (int frame = 0; frame < 600 && !until(); ++frame) _game.Step();
    if (!until()) {
        Trace(Format("the boat rests at {0:F1}, {1:F1}, {2} units aboard, {3:F1} m from {4:F1}, {5:F1}",
                     hull->Position().X, hull->Position().Z, BoatUnits(*_game.State()),
                     Distance(hull->Position().XZ(), target.XZ()), target.X, target.Z));
    }
    return until();
}

// One whole trip, from boarding to the pile on the pier. It may bring home less than was wanted,
// which is why PlayOnWater reads the amount held and calls again.
void QuestBot::Fish(int wanted) {
    Board();
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const int net = PlayerExtensions::RenderAmount(params->Character->Capacities, CollectableType::Aquatic);
    const float multiplier =
        PlayerExtensions::RenderMultiplier(params->Character->Capacities, CollectableType::Aquatic);
    // The wanted amount is scaled by the multiplier, rounded up and capped by the net. For 6
    // wanted, a multiplier of 1.5 and a net of 5, that is 9 capped to 5. A net of zero or less
    // sets the cap to the wanted amount.
    const int units =
        std::min(net > 0 ? net : wanted, static_cast<int>(std::ceil(wanted * (multiplier > 0 ? multiplier : 1.0f))));
    const auto caught = [&] { return BoatUnits(*_game.State()); };
    const Ref<SceneObject> hull = BoatHull();
    Trace(Format("fishes for {0} units", units));
    for (int chases = 0; chases < 40 && caught() < units; ++chases) {
        const auto lake = FirstOrDefault(Scenes::FindComponents<FishingBehaviour>());
        if (!lake || !hull) throw Error("there is no lake to fish in");
        const Vector3 at = hull->Position();
        Ref<FishBehaviour> nearest;
        for (const Ref<FishBehaviour>& fish : lake->Fishes()) {
            if (fish->IsCaught()) continue;
            if (!nearest || Distance(fish->Owner().Position(), at) < Distance(nearest->Owner().Position(), at)) {
                nearest = fish;
            }
        }
        // With no free fish left, the boat goes to the pier with what it has.
        if (!nearest) break;
        const int before = caught();
        // A chase also ends when the fish is caught without adding units, or after 15 seconds; the
        // next one then picks the nearest fish afresh.
        Row([&] { return nearest->Owner().Position(); },
            [&] { return caught() > before || nearest->IsCaught() || caught() >= units; }, 15);
    }
    // The catch is given up in the pier's drop ring, and the boat lands in the ring beside it.
    const Ref<SceneObject> drop = _game.FindInWorld("Pier/Dock/Drop");
    const Ref<SceneObject> land = _game.FindInWorld("Pier/Dock/Land");
    if (!drop || !land) throw Error("the pier has no ring to unload or land the boat in");
    Trace(Format("rows {0} units to the pier", caught()));
    // Unloading comes before landing, as it is done from the boat. With nothing aboard the
    // condition holds at once and no rowing is done.
    RowAroundPier(drop->Position(), [&] { return caught() == 0; });
    _game.Wait(1);
    RowAroundPier(land->Position(), [&] { return !IsOnBoat(*_game.State()); });
    _game.WaitUntil([&] { return !IsOnBoat(*_game.State()); }, 10);
    _game.Wait(1);
    const auto pile = [&] {
        const auto source = _game.State()->FindSource(std::string("pier") + Source::Postfix);
        // No source, or one without a value, counts as an empty pile.
        return source && source->Value ? source->Value->Amount : 0;
    };
    if (const Ref<SceneObject> at = _game.FindInWorld("Pier/Dock/Pile")) {
        TryWalk(at->Position(), {.Within = 0.3f, .Until = [&] { return pile() == 0; }});
    }
    _game.Wait(1);
}

}  // namespace Borea
