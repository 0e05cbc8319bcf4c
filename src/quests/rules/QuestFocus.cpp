#include "quests/rules/QuestFocus.h"

#include "base/Sequences.h"
#include "base/Text.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {
namespace {

constexpr auto DogSledId = "dogsled";
constexpr auto BonfireId = "bonfire";

/// For a quest in another locality. None when the quest's own object is the way there.
std::optional<FocusTarget> WayThere(const QuestValue& quest, const World& world, const ParamsWrapper& params) {
    const bool hasArrived = quest.TargetValueType == TargetValueType::Locality &&
                            quest.TargetValue == NameOf(world.Locality, Spelling::Lower);
    if (hasArrived) return FocusTarget{};
    if (!IsCity(quest.Locality)) {
        // A locality that the sled's map leaves out is entered from the quest's own building, as the mine.
        const auto expedition = params.Expeditions ? FirstOrDefault(params.Expeditions->Values,
                                                                    Where(&ExpeditionValue::Locality, quest.Locality))
                                                   : nullptr;
        const bool isEnteredHere = expedition && !expedition->FromMap && quest.FocusObjectType == ObjectType::Building;
        if (isEnteredHere) return std::nullopt;
        return FocusTarget{DogSledId, ObjectType::Building};
    }
    if (quest.FocusObjectId == DogSledId) return std::nullopt;

    const auto sign = FirstOrDefault(params.Progress->Signs, Where(&SignValue::Locality, quest.Locality));
    return FocusTarget{OrBlank(sign).Id, ObjectType::Sign};
}

bool IsAboard(const QuestValue& quest, const World& world) {
    return quest.TargetValueType == TargetValueType::Transport &&
           EqualsIgnoreCase(quest.TargetValue, NameOf(world.Character->Transport));
}

bool IsAboutSettlers(const QuestValue& quest) {
    return quest.ActionType == ActionType::Deliver || quest.ActionType == ActionType::Rescue;
}

bool IsStillCaptive(const Npc& npc) {
    return npc.State == NpcState::Frozen || npc.State == NpcState::Locked;
}

/// A settler on the rope has to be dragged to the fire, and one who is by the fire waits for room there. Of a quest
/// about several, the one in focus is shown while it is still to be freed, and after it the first of the others who is.
FocusTarget SettlersTarget(const QuestValue& quest, const World& world) {
    const FocusTarget configured{quest.FocusObjectId, quest.FocusObjectType};
    const auto goal = quest.TargetValueAs<NpcQuestValues>();
    if (!goal) return {};
    const auto listed = Filter(world.Npc, [&](const Shared<Npc>& npc) { return goal->Contains(npc->Id); });
    if (Any(listed, Where(&Npc::State, NpcState::Roped))) return {BonfireId, ObjectType::Building};

    const bool focusesOnOne = quest.FocusObjectType == ObjectType::Npc && goal->Contains(quest.FocusObjectId);
    const Shared<Npc> focused = focusesOnOne ? world.FindNpc(quest.FocusObjectId) : nullptr;
    if (!focused || IsStillCaptive(*focused)) return configured;
    for (const NpcQuestValue& value : goal->Values) {
        const Shared<Npc> npc = world.FindNpc(value.Id);
        if (npc && IsStillCaptive(*npc)) return {npc->Id, ObjectType::Npc};
    }
    if (Any(listed, Where(&Npc::State, NpcState::Delivered))) return {BonfireId, ObjectType::Building};
    return configured;
}

}  // namespace

FocusTarget QuestFocusTarget(const QuestValue& quest, const World& world, const ParamsWrapper& params,
                             bool isExpeditionReady) {
    if (quest.FocusObjectType == ObjectType::None) return {};
    if (quest.Locality != world.Locality) {
        if (const auto way = WayThere(quest, world, params)) return *way;
    }
    if (IsAboard(quest, world)) return {};
    if (IsAboutSettlers(quest)) return SettlersTarget(quest, world);
    if (isExpeditionReady) return {};
    return {quest.FocusObjectId, quest.FocusObjectType};
}

FocusTarget QuestObjectTarget(const QuestValue& quest, const World& world) {
    if (IsAboutSettlers(quest)) return SettlersTarget(quest, world);
    return {quest.FocusObjectId, quest.FocusObjectType};
}

}  // namespace Borea
