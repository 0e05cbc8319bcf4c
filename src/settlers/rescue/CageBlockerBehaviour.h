#pragma once

#include <string>

#include "objects/blockers/DoorBlockerBehaviour.h"

namespace Borea {

class IRenderService;

/// A cage that holds a settler. Its id is authored, so its sink lasts from one run to the next.
class CageBlockerBehaviour final : public DoorBlockerBehaviour {
public:
    CageBlockerBehaviour() : DoorBlockerBehaviour("sink.cage-blocker") {}

    void Describe(Fields& field) override;

    /// Where the prisoner stands.
    const Ref<SceneObject>& NpcPoint() const { return _npcPoint; }
    /// Shuts the door and asks for the goods. Refused for a second settler, and for one who is stored as not locked.
    void SetLockedNpc(std::string npcId);

private:
    void OnInitialized() override;
    Task<> WatchSinkAsync();
    Task<> OpenAsync();

    /// Empty for a cage that starts without a prisoner.
    std::string _prisonerId;
    /// Where the freed settler runs.
    std::string _escapePointId;
    Ref<SceneObject> _npcPoint;
    Service<IRenderService> _renderService;

    std::string _lockedNpcId;
};

}  // namespace Borea
