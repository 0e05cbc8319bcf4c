#pragma once

#include <string>

#include "model/settlers/Npc.h"
#include "settlers/scripts/NpcCustomBehaviour.h"

namespace Borea {

/// Has a settler appear once a quest is done, and leave the town after another. It finds the record by the kind.
class NpcQuestEscapeBehaviour final : public NpcCustomBehaviour {
public:
    void Describe(Fields& field) override;

    /// Where the settler goes to vanish.
    const std::string& BuildingEscapeId() const { return _buildingEscapeId; }

private:
    void OnInitialized() override;
    void OnQuestUpdated();
    bool IsDone(const std::string& questId) const;
    bool ShouldEscape() const;
    Shared<Npc> FindRecord() const;
    void SetState(const Npc& npc, NpcState state);

    void SetAppearState();
    void Unlock();
    void Escape();

    std::string _appearQuestId;
    /// Empty when no quest sends it away.
    std::string _escapeQuestId;
    bool _escapeOnCompletedQuestState = false;
    std::string _buildingEscapeId = "exit-point-varada";
    bool _escapeWhenAllQuestsCompleted = false;
    /// Seconds.
    float _escapeDelay = 0;

    Subscription _pendingEscape;
};

}  // namespace Borea
