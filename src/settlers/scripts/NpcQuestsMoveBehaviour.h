#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "settlers/scripts/NpcCustomBehaviour.h"

namespace Borea {

/// Keeps a settler at the waypoint of the latest quest reached, and out of sight before the first.
class NpcQuestsMoveBehaviour final : public NpcCustomBehaviour {
public:
    void Describe(Fields& field) override;

private:
    struct WaypointData {
        std::string QuestId;
        Ref<SceneObject> Waypoint;

        void Describe(Fields& field);
    };

    void OnInitialized() override;
    void OnQuestUpdated();
    /// A quest counts from the moment it starts.
    bool IsQuestCompleted(const std::string& questId) const;
    void Puff() const;

    /// Played at the old place and at the new one.
    Template _puffVfx;
    std::vector<WaypointData> _waypointsData;
};

}  // namespace Borea
