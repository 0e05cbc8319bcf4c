/*
 * Walks and taps a running Game through expedition levels, and judges progress by the world's
 * state instead of the picture. Play comes first, as the later steps read the expedition of the
 * temporary world it waits for, and Leave comes last and goes back to the home world. Most walks
 * are given a goal that ends them early, and a wait whose goal is not reached throws and so ends
 * the test. OpenTheRobbersHideouts prepares the save before any of this.
 */
#include "support/ExpeditionPlayer.h"

#include <stdexcept>

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/common/RecordChanges.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "world/IExpeditionsService.h"

namespace Borea {

void ExpeditionPlayer::Play(LocalityType locality, int level) {
    // Coming home reopens the screens of the last locality.
    for (const Ref<IOverlayBase>& open : _game.Resolve<IUiService>().Overlays()) {
        _game.Resolve<IUiService>().CloseAsync(open).Forget();
    }
    _game.Wait(0.5);
    // The overlay is opened through its service instead of by taps. It gets the store of the core
    // scene being played, and at(0) throws when there is no such component.
    _game.Resolve<IUiService>()
        .OpenOverlayAsync<ExpeditionOverlay>({locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
        .Forget();
    _game.Wait(0.5);
    Shot(Format("{0}-level-{1}", NameOf(locality), level));
    _game.Tap(Format("ExpeditionOverlay/Level{0}/Play", level));
    // The tap only asks for the level. Its temporary world has to be in play before a caller looks
    // for hurdles or captives.
    _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Temporary); }, 20);
    _game.Wait(1);
}

void ExpeditionPlayer::Break(const std::string& id) {
    BreakAt(id, {});
}

void ExpeditionPlayer::BreakAt(const std::string& id, std::optional<Base::Vector3> place) {
    // Reads the current state on each call. An id that the state does not hold counts as not
    // cleared, so a misspelt one ends in an exception and does not pass as broken.
    const auto isCleared = [&] {
        const auto hurdle = FirstOrDefault(_game.State()->Hurdles, Where(&Hurdle::Id, id));
        return hurdle && hurdle->LatestHealth <= 0;
    };
    // Walking by id needs the hurdle's object in the scene, walking to a place does not. The id
    // still decides when the hurdle is cleared.
    if (place) {
        _game.WalkTo(*place, {.Within = 1.2f, .Until = isCleared});
    } else {
        _game.WalkTo(id, {.Within = 1.2f, .Until = isCleared});
    }
    // The walk may also end by coming within 1.2 metres, with health left on the hurdle.
    _game.WaitUntil(isCleared, 30);
    // Leaves time for the drops to be picked up: FreeCaptives counts the keys held right after
    // Break returns.
    _game.Wait(1.5);
}

void ExpeditionPlayer::BreakAll(const std::string& type, int count) {
    // The ids are copied before the first walk, because breaking hurdles runs frames in which the
    // scene's components may change. Hurdles whose objects appear later are not in the list.
    std::vector<std::string> ids;
    for (const Ref<HurdlePlaceholder>& hurdle : Scenes::FindComponents<HurdlePlaceholder>()) {
        if (hurdle->Type() == type) ids.push_back(hurdle->Id());
    }
    for (const std::string& id : ids) {
        // Asked before each hurdle, so with a count of 3 and one counted already, two more are
        // broken. Running out of hurdles returns quietly, and the caller has to check Destroyed.
        if (Destroyed(type) >= count) return;
        Break(id);
    }
}

int ExpeditionPlayer::Destroyed(const std::string& type) const {
    const auto& expedition = _game.State()->Expedition;
    // No expedition, or no entry for the type yet, both read as 0.
    const auto entry = expedition ? FirstOrDefault(expedition->Destroys, Where(&Destroyable::Type, type)) : nullptr;
    return entry ? entry->Amount : 0;
}

void ExpeditionPlayer::FreeCaptives(int count) {
    // The boxes are numbered from 1, and the keys are counted again before each one, so a box that
    // yields two keys saves a walk.
    for (int box = 1; _game.Held(CollectableType::GateWoodKey) < count; ++box) {
        Break(Format("robbers-camp-strongbox-{0}", box));
    }
    // Along the row of cages at the back, from west to east.
    for (const Shared<Npc>& captive : OrderBy(_game.State()->Npc, [](const auto& npc) { return npc->Position.X; })) {
        // The loop visits the locked captives without regard to count, so count has to cover them
        // all: with no key left, the wait below cannot come true.
        if (captive->State != NpcState::Locked) continue;
        // Read before the walk, since the key may be spent on arrival. With 3 keys held, the cage
        // counts as opened once fewer than 3 are left.
        const int keys = _game.Held(CollectableType::GateWoodKey);
        _game.WalkTo(SinkNear(AsVector3(captive->Position)));
        _game.WaitUntil([&] { return _game.Held(CollectableType::GateWoodKey) < keys; }, 10);
    }
    // Waits for exactly count, so a total that has gone past it would time out.
    _game.WaitUntil([&] { return Rescued() == count; }, 40);
}

void ExpeditionPlayer::ThawCaptives(int count) {
    // One captive a round. The round ends only when that one is off the rope, because onRope takes
    // the first roped captive it finds and could otherwise return the previous one.
    for (int captive = 0; captive < count; ++captive) {
        // The nearest one in the ice; on the way to it the rope may take another it passes, and that one is pulled.
        const Base::Vector3 at = _game.Player()->Position();
        const auto frozen = Filter(_game.State()->Npc, Where(&Npc::State, NpcState::Frozen));
        if (frozen.empty()) throw std::runtime_error("no captive waits in the ice");
        const auto nearest = MinBy(frozen, [&](const auto& npc) { return Distance(AsVector3(npc->Position), at); });
        const auto onRope = [&] { return FirstOrDefault(_game.State()->Npc, Where(&Npc::State, NpcState::Roped)); };
        _game.WalkTo(nearest->Id, {.Within = 1.4f, .Until = [&] { return onRope() != nullptr; }});
        _game.WaitUntil([&] { return onRope() != nullptr; }, 10);
        // Taken from the rope and not from nearest, as the two can differ. From here on the round
        // follows this id.
        const std::string id = onRope()->Id;
        if (captive == 0) Shot("robbers-cave-roped");
        // Past the fire, so that the captive on the rope is pulled through its warmth.
        const auto thawed = [&] { return FirstOrDefault(_game.State()->Npc, HasId(id))->State != NpcState::Roped; };
        // Out through the gate: the halls are parted by rock.
        _game.WalkTo({0, 0, 10.5f}, {.Within = 0.5f, .Until = thawed});
        // Each leg ends early once the captive has left the rope, so a thaw on the way cuts the
        // remaining route short.
        _game.WalkTo({0, 0, 4}, {.Within = 0.5f, .Until = thawed});
        _game.WalkTo({-5.5f, 0, -1}, {.Until = thawed});
        _game.WalkTo({-5.5f, 0, -6}, {.Until = thawed});
        _game.WaitUntil(thawed, 15);
    }
    _game.WaitUntil([&] { return Rescued() == count; }, 40);
}

int ExpeditionPlayer::Rescued() const {
    const auto& expedition = _game.State()->Expedition;
    return expedition ? Sum(expedition->Rescues, [](const auto& rescue) { return rescue->Amount; }) : 0;
}

// Circles the middle of the area for up to 20 rounds and stops as soon as the count is reached.
void ExpeditionPlayer::Slay(int count, Base::Vector3 area) {
    const auto done = [&] { return Slain() >= count; };
    for (int round = 0; round < 20 && !done(); ++round) {
        // The two remainders spread the stops over four corners: rounds 0 to 3 go to (-2, -1), (2,
        // 1), (-2, 1) and (2, -1) in x and z from the middle, and the pattern repeats after six.
        _game.WalkTo(area + Base::Vector3{round % 2 ? 2.f : -2.f, 0, round % 3 ? 1.f : -1.f},
                     {.Within = 0.5f, .Until = done});
        _game.Wait(3);
    }
    if (!done()) throw std::runtime_error(Format("{0} of {1} wolves slain", Slain(), count));
}

int ExpeditionPlayer::Slain() const {
    const auto& expedition = _game.State()->Expedition;
    return expedition ? Sum(expedition->Slays, [](const auto& slay) { return slay->Amount; }) : 0;
}

void ExpeditionPlayer::Leave() {
    const char* leave = "ExpeditionCompleteOverlay/Panel/Buttons/Leave/Button";
    // The button can be tapped only after the result screen is up, so this also waits for the
    // level to end.
    _game.WaitUntil([&] { return _game.CanTap(leave); }, 15);
    _game.Tap(leave);
    _game.WaitUntil([&] { return _game.IsPlaying(WorldType::Default); }, 20);
    _game.Wait(1);
    Shot("home-levels");
}

std::string ExpeditionPlayer::SinkNear(Base::Vector3 place) const {
    const auto sinks = OrderBy(_game.State()->Sinks,
                               [&](const Shared<Sink>& sink) { return Distance(AsVector3(sink->Position), place); });
    return sinks.empty() ? "" : sinks.front()->Id;
}

void OpenTheRobbersHideouts(Game& game) {
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        // Replaces what the character carried and, below, its tools, while the rest of the
        // character is kept from the present save.
        character.Collectables = {Collectable::Of(CollectableType::Wood, 40),
                                  Collectable::Of(CollectableType::Rope, 4)};
        character.Tools = {Share(Tool{.Type = ToolType::Pickaxe, .Level = 2}),
                           Share(Tool{.Type = ToolType::Bow, .Level = 1})};
        world.Character = character.Build();
    });
    auto& expeditions = game.Resolve<IExpeditionsService>();
    // Each write of the user's progress waits for the one before, or it would undo it.
    const auto finish = [&](Task<> write) {
        while (!write.IsCompleted()) game.Step();
    };
    // The locality is unlocked before its levels, and finish runs frames until each write is done,
    // since the writes need the game to step.
    for (const LocalityType locality : {LocalityType::RobbersCamp, LocalityType::RobbersCave}) {
        finish(expeditions.UnlockAsync(locality));
        finish(expeditions.LevelUnlockAsync(locality, 1));
        finish(expeditions.LevelUnlockAsync(locality, 2));
    }
    game.Step();
}

}  // namespace Borea
