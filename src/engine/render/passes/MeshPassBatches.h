#pragma once

#include <span>
#include <vector>

#include "engine/render/passes/MeshPassLamps.h"
#include "engine/render/passes/MeshPassParts.h"

namespace Engine::MeshPassParts {

/// Gathers a picture's entries into batches, one draw call each, and keeps their instances in the order that the
/// device is handed them.
class Batcher {
public:
    /// Forgets the last picture's instances.
    void Clear() { _instances.clear(); }
    /// Entries of one key that lie side by side become one batch. Without lamps the batches are of shadows. Lit ones
    /// are split by the lamps that reach their instances, where that saves more than it costs, since the light of
    /// every lamp of a batch is worked out for every vertex of it.
    void Build(std::span<const Entry* const> entries, std::vector<Batch>& batches, const Lamps* lamps);
    const std::vector<Instance>& Instances() const { return _instances; }

private:
    /// Joins the batches of one mesh again where a draw call would cost more than the lamps that splitting saves.
    static void JoinSplit(std::vector<Batch>& batches);

    std::vector<Instance> _instances;
};

}  // namespace Engine::MeshPassParts
