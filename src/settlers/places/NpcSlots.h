#pragma once

#include <string>

#include "model/world/World.h"
#include "world/store/IStore.h"

namespace Borea {

/// One settler's dealings with the standing places of buildings. A slot of weight 0 is an ordinary place, 1 and above
/// are further back in a line, and -1 is reserved. Each picker gives none when there is no place.
class NpcSlots {
public:
    static constexpr int ReservedWeight = -1;

    NpcSlots(IStore<World>& store, std::string npcId) : _store(store), _npcId(std::move(npcId)) {}

    /// Whether settlers stand in line at a building of the type.
    static bool HasLine(BuildingType type) { return type == BuildingType::Counter || type == BuildingType::DogSled; }
    /// Whether the two places share their x or their z.
    static bool AreInLine(Vector3 a, Vector3 b) { return Approximately(a.X, b.X) || Approximately(a.Z, b.Z); }

    /// The slot that the settler holds, moves up to or takes now.
    Shared<NpcIndex> GetIndex(const std::string& buildingId);
    /// Where a settler vanishes, taken or not.
    Shared<NpcIndex> GetHiddenIndex(const std::string& buildingId) const;
    Shared<NpcIndex> GetReservedIndex(const std::string& buildingId) const;
    void ReleaseOccupiedPosition(const std::string& buildingId);

private:
    List<NpcIndex> SlotsUnlessLocked(const std::string& buildingId) const;
    Shared<NpcIndex> GetRandomIndex(const List<NpcIndex>& slots, const Shared<Building>& building);
    Shared<NpcIndex> GetAvailableIndex(const Shared<NpcIndex>& own, const List<NpcIndex>& slots,
                                       const Shared<Building>& building);
    bool TryOvertake(const NpcIndex& own, const NpcIndex& ahead);
    void Store(const Shared<Building>& building, List<NpcIndex> slots);

    IStore<World>& _store;
    std::string _npcId;
};

}  // namespace Borea
