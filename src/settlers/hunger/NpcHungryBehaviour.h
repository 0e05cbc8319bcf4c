#pragma once

#include "settlers/NpcStoreBehaviour.h"

namespace Borea {

class IVirtualTimeService;
class NpcBehaviour;
class NpcMovementBehaviour;

/// Asks the counter to serve the settler's order while it stands at the front of the queue.
class NpcHungryBehaviour final : public NpcStoreBehaviour {
public:
    void Describe(Fields& field) override;
    void Initialize(NpcBehaviour& npc);

private:
    void OnInitialized() override;
    void OnIntervalLoop();
    bool IsAtServingPlace(const Npc& npc) const;
    /// Of two who want the same at two serving places, the one who wants less is served first.
    bool HasSmallerRival(const Collectable& request) const;

    Ref<NpcMovementBehaviour> _movementBehaviour;
    Service<IVirtualTimeService> _timeService;

    std::string _counterId;
};

}  // namespace Borea
