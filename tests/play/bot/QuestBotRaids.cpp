/*
 * Handles quests that take the sled out to a rescue or fetch a chest from a character, and frees
 * the bot's way by opening locks and breaking hurdles. A rescue quest leads to SetOut, and one
 * that matches neither case falls back to Approach. OpenLocks and ClearAround report whether they
 * did something. ClearAround also remembers in _unbreakable the hurdles that withstood it, and
 * later calls pass over those.
 */
#include "base/Sequences.h"
#include "engine/scene/Scene.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "play/bot/QuestBot.h"

namespace Borea {

// The rescues that the quest line sends the sled out for, and the chests that the shaman hands out for them.

void QuestBot::Raid(const QuestValue& quest) {
    // The word is tested before the look-up below, which would otherwise take it for the id of an
    // expedition quest.
    if (quest.TargetValue == "chest") return TakeChest(quest);
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const auto rescue = FirstOrDefault(params->Expeditions->Quests, HasId(quest.TargetValue));
    if (!rescue) return Approach(quest);
    // Each level met counts once; the quest is met when the count is full, as read on coming home.
    SetOut(rescue->Locality);
}

void QuestBot::TakeChest(const QuestValue& quest) {
    // Without a character in focus nobody can be named as the holder, and the quest is merely
    // approached.
    const std::string holder = quest.FocusObjectType == ObjectType::Npc ? quest.FocusObjectId : std::string{};
    if (holder.empty()) return Approach(quest);
    const std::string take = holder + "/Rescues/Take";
    constexpr auto Claim = "ExpeditionQuestRewardsOverlay/Panel/Claim";
    // Also true once the quest is over, so the loops below end in either case and the button
    // itself is tested again before the tap.
    const auto canTake = [&] { return IsQuestOver(quest.Id) || _game.CanTap(take); };
    for (int tries = 0; tries < 10 && !canTake(); ++tries) {
        // Looked up again on each try, so the walk heads for where the character stands now.
        const Ref<SceneObject> npc = _game.FindInWorld(holder);
        if (!npc) throw Error(Format("there is no \"{0}\" to take the chest from", holder));
        TryWalk(npc->Position(), {.Within = 1.6f, .Until = canTake, .Limit = 20});
        // Gives the button up to 30 frames to appear after the walk, before the next try.
        for (int frame = 0; frame < 30 && !canTake(); ++frame) _game.Step();
    }
    if (!_game.CanTap(take)) return;
    Trace("takes the chest from " + holder);
    _game.Tap(take);
    _game.WaitUntil([&] { return _game.CanTap(Claim); }, 20);
    // The overlay is optional here: when it has not come within the wait, the bot goes on without
    // a claim.
    if (_game.CanTap(Claim)) _game.Tap(Claim);
    _game.Wait(1);
    Settle();
}

bool QuestBot::OpenLocks() {
    const auto isKey = [](CollectableType type) {
        return type == CollectableType::GateWoodKey || type == CollectableType::GateIronKey;
    };
    const auto isLock = [&](const Shared<Sink>& sink) {
        if (!sink->Unlocked || sink->Completed || sink->Ready()) return false;
        const auto left = sink->Left();
        // A lock still lacks something, and all that it lacks is keys. One that needs 1
        // GateWoodKey and 0 of another good passes; one that needs 1 GateWoodKey and 5 of another
        // good does not.
        return Any(left, [&](const auto& item) { return item->Amount > 0; }) &&
               All(left, [&](const auto& item) { return item->Amount <= 0 || isKey(item->Type); });
    };
    bool opened = false;
    for (int locks = 0; locks < 8; ++locks) {
        const auto lock = FirstOrDefault(_game.State()->Sinks, isLock);
        if (!lock) break;
        // The id is copied so that the condition below can find the sink anew each time; a sink
        // that has gone from the state counts as done.
        const std::string id = lock->Id;
        Trace("opens " + id);
        FillSink(id, [&] {
            const auto sink = _game.State()->FindSink(id);
            return !sink || sink->Completed || sink->Ready();
        });
        opened = true;
    }
    return opened;
}

bool QuestBot::ClearAround(Vector3 point, float within) {
    const auto isStanding = [&](const std::string& id) {
        const auto hurdle = _game.State()->FindHurdle(id);
        // A hurdle without a record in the state counts as standing.
        return !hurdle || !hurdle->Complete();
    };
    std::vector<std::pair<std::string, Vector3>> near;
    for (const Ref<HurdlePlaceholder>& hurdle : Scenes::FindComponents<HurdlePlaceholder>()) {
        if (!hurdle->Owner().ActiveInHierarchy() || Contains(_unbreakable, hurdle->Id())) continue;
        const Vector3 at = hurdle->Owner().Position();
        // Height is left out of the distance. Ids and places are copied, so the walks below do not
        // depend on the scene components.
        if (Distance(at.XZ(), point.XZ()) <= within && isStanding(hurdle->Id())) near.emplace_back(hurdle->Id(), at);
    }
    std::ranges::sort(near, {}, [&](const auto& hurdle) { return Distance(hurdle.second.XZ(), point.XZ()); });
    bool cleared = false;
    for (const auto& [id, at] : near) {
        Trace("clears " + id + " out of the way");
        const auto isBroken = [&, id = id] { return !isStanding(id); };
        TryWalk(at, {.Within = 1, .Until = isBroken, .Limit = 10});
        // Waits up to 16 times half a second, 8 seconds in all, and stops as soon as the hurdle
        // breaks.
        for (int blows = 0; blows < 16 && !isBroken(); ++blows) _game.Wait(0.5);
        if (!isBroken()) _unbreakable.push_back(id);
        cleared = isBroken() || cleared;
    }
    return cleared;
}

}  // namespace Borea
