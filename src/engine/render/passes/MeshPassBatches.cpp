/*
 * Groups entries into batches in one pass and, when lamps are given, then weighs each run of
 * batches of one mesh and merges it where that costs no more. Each build clears its batch list but
 * appends to the shared instances, so lists built since the last clear index into one array.
 * Merging leaves the instances as they are.
 */
#include "engine/render/passes/MeshPassBatches.h"

#include <algorithm>
#include <bit>

#include "engine/render/Mesh.h"

namespace Engine::MeshPassParts {
namespace {

using namespace Base;

}  // namespace

void Batcher::Build(std::span<const Entry* const> entries, std::vector<Batch>& batches, const Lamps* lamps) {
    batches.clear();
    for (const Entry* entry : entries) {
        const LampSet reaching = lamps ? lamps->Of(*entry) : 0;
        // Only the last batch is compared, so like entries that lie apart in the input get
        // separate batches.
        if (batches.empty() || entry->JointCount > 0 || BatchKey(*entry) != BatchKey(*batches.back().First) ||
            reaching != batches.back().Lamps) {
            batches.push_back({entry, _instances.size(), 0, reaching});
        }
        batches.back().Count += 1;
        const Shading& shading = entry->Shading;
        _instances.push_back({RowsOf(entry->World), shading.Tint.WithAlpha(Clamp01(shading.Tint.A)),
                              shading.Emission.WithAlpha(shading.Frost), shading.Glow});
    }
    if (lamps) JoinSplit(batches);
}

// A lamp on every vertex of a few copies can cost less than another draw call. The batches of one mesh lie side by
// side, and so do their instances.
void Batcher::JoinSplit(std::vector<Batch>& batches) {
    const auto joinable = [](const Batch& a, const Batch& b) {
        return a.First->JointCount == 0 && b.First->JointCount == 0 && BatchKey(*a.First) == BatchKey(*b.First);
    };
    auto kept = batches.begin();
    for (auto first = batches.begin(); first != batches.end();) {
        auto last = std::next(first);
        while (last != batches.end() && joinable(*first, *last)) ++last;
        const double vertices = static_cast<double>(first->First->Mesh->Vertices().size());
        double apart = static_cast<double>(std::distance(first, last) - 1) * LampVerticesPerDraw;
        int count = 0;
        LampSet lamps = 0;
        for (auto batch = first; batch != last; ++batch) {
            apart += vertices * batch->Count * std::popcount(batch->Lamps);
            count += batch->Count;
            lamps |= batch->Lamps;
        }
        // Two batches of 3 instances with 100 vertices, each reached by its own lamp, cost 1500 +
        // 300 + 300 = 2100 apart and 100 * 6 * 2 = 1200 joined, so they join; with 1000 vertices
        // it is 7500 against 12000 and they stay split.
        if (vertices * count * std::popcount(lamps) <= apart) {
            *kept++ = {first->First, first->FirstInstance, count, lamps};
        } else {
            kept = std::move(first, last, kept);
        }
        first = last;
    }
    batches.erase(kept, batches.end());
}

}  // namespace Engine::MeshPassParts
