#include "base/Sequences.h"
#include "framework/params/IParamsService.h"
#include "model/common/RecordChanges.h"
#include "play/bot/QuestBot.h"

namespace Borea {

// The rescues that the quest line sends the sled out for, and the chests that the shaman hands out for them.

void QuestBot::Raid(const QuestValue& quest) {
    if (quest.TargetValue == "chest") return TakeChest(quest);
    const auto params = _game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const auto rescue = FirstOrDefault(params->Expeditions->Quests, HasId(quest.TargetValue));
    if (!rescue) return Approach(quest);
    // Each level met counts once; the quest is met when the count is full, as read on coming home.
    SetOut(rescue->Locality);
}

void QuestBot::TakeChest(const QuestValue& quest) {
    const std::string holder = quest.FocusObjectType == ObjectType::Npc ? quest.FocusObjectId : std::string{};
    if (holder.empty()) return Approach(quest);
    const std::string take = holder + "/Rescues/Take";
    constexpr auto Claim = "ExpeditionQuestRewardsOverlay/Panel/Claim";
    const auto canTake = [&] { return IsQuestOver(quest.Id) || _game.CanTap(take); };
    for (int tries = 0; tries < 10 && !canTake(); ++tries) {
        const Ref<SceneObject> npc = _game.FindInWorld(holder);
        if (!npc) throw Error(Format("there is no \"{0}\" to take the chest from", holder));
        TryWalk(npc->Position(), {.Within = 1.6f, .Until = canTake, .Limit = 20});
        for (int frame = 0; frame < 30 && !canTake(); ++frame) _game.Step();
    }
    if (!_game.CanTap(take)) return;
    Trace("takes the chest from " + holder);
    _game.Tap(take);
    _game.WaitUntil([&] { return _game.CanTap(Claim); }, 20);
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
        return Any(left, [&](const auto& item) { return item->Amount > 0; }) &&
               All(left, [&](const auto& item) { return item->Amount <= 0 || isKey(item->Type); });
    };
    bool opened = false;
    for (int locks = 0; locks < 8; ++locks) {
        const auto lock = FirstOrDefault(_game.State()->Sinks, isLock);
        if (!lock) break;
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

}  // namespace Borea
