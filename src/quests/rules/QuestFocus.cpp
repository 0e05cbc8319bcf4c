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

/// A settler on the rope has to be dragged to the fire.
FocusTarget RescueTarget(const QuestValue& quest, const World& world) {
    const auto goal = quest.TargetValueAs<NpcQuestValues>();
    if (!goal) return {};
    const bool isDragging =
        Any(world.Npc, [&](const auto& npc) { return npc->State == NpcState::Roped && goal->Contains(npc->Id); });
    return isDragging ? FocusTarget{BonfireId, ObjectType::Building}
                      : FocusTarget{quest.FocusObjectId, quest.FocusObjectType};
}

}  // namespace

FocusTarget QuestFocusTarget(const QuestValue& quest, const World& world, const ParamsWrapper& params,
                             bool isExpeditionReady) {
    if (quest.FocusObjectType == ObjectType::None) return {};
    if (quest.Locality != world.Locality) {
        if (const auto way = WayThere(quest, world, params)) return *way;
    }
    if (IsAboard(quest, world)) return {};
    if (quest.ActionType == ActionType::Deliver || quest.ActionType == ActionType::Rescue) {
        return RescueTarget(quest, world);
    }
    if (isExpeditionReady) return {};
    return {quest.FocusObjectId, quest.FocusObjectType};
}

}  // namespace Borea
