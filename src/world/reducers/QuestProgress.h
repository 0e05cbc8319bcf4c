#pragma once

#include <optional>
#include <string>

#include "model/actions/UpdateType.h"
#include "model/quests/QuestValue.h"
#include "model/world/World.h"

namespace Borea {

struct ParamsWrapper;

/// How each change of the world advances the active quest. Every rule gives the next journal, which is the same
/// instance when the quest is about something else. None grants a reward or moves on to the next quest.
class QuestProgress {
public:
    /// Takes the world as it was before the change. Both must outlive this.
    QuestProgress(const World& world, const ParamsWrapper& params);

    Shared<Journal> OnToolAdded(ToolType type) const;
    Shared<Journal> OnToolUpdated(ToolType type, const Shared<World>& updatedWorld) const;
    Shared<Journal> OnBuildingUpdated(const Building& building) const;
    Shared<Journal> OnDelivered(const List<Collectable>& delivered) const;
    Shared<Journal> OnSinkCompleted(const std::string& sinkId) const;
    Shared<Journal> OnNpcUpdated(const Npc& npc, const List<Npc>& updatedSettlers) const;
    Shared<Journal> OnHurdleDestroyed(const Hurdle& hurdle, const List<std::string>& tags) const;
    Shared<Journal> OnInventoryUpdated(UpdateType update, const List<Collectable>& items) const;
    Shared<Journal> OnTransportUpdated(UpdateType update, const Collectable& item) const;
    /// The forced end of an expedition has left the character with these.
    Shared<Journal> OnExpeditionCompleted(const List<Collectable>& carried) const;
    /// Any kind of enemy counts, whichever the quest names.
    Shared<Journal> OnEnemySlain(EnemyType type) const;
    Shared<Journal> OnTalkCompleted(const std::string& npcId) const;
    Shared<Journal> OnTriggerCompleted(const std::string& triggerId) const;

private:
    bool Asks(ActionType action) const { return _quest && _quest->ActionType == action; }
    bool IsComplete() const;

    /// The quest's goal, if the quest asks for that action.
    template <class Kind>
    std::optional<Kind> Goal(ActionType action) const;

    Shared<Journal> CompleteIf(bool fulfilled) const;
    Shared<Journal> WithProgress(std::string progress, bool fulfilled) const;
    template <class Kind>
    Shared<Journal> Count(const Kind& goal, int amount) const;

    const World& _world;
    const ParamsWrapper& _params;
    Shared<Journal> _journal;
    Shared<QuestValue> _quest;
};

/// Whether the building is the one that a Build, Activate or Repair quest names.
bool IsGoalOf(const BuildingQuestValue& goal, const Building& building, const World& world);

/// Whether the thing that an Upgrade quest names has a configured level that is high enough.
bool IsUpgraded(const UpgradeQuestValue& goal, const Shared<World>& world, const ParamsWrapper& params);

/// Whether a Destroy quest counts a hurdle of that type and with those tags.
bool IsGoalOf(const HurdleQuestValue& goal, const std::string& type, const List<std::string>& tags);

}  // namespace Borea
