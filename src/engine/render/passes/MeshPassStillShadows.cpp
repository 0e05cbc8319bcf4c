#include "engine/render/passes/MeshPassStillShadows.h"

#include <algorithm>
#include <bit>

#include "engine/render/Mesh.h"

namespace Engine::MeshPassParts {
namespace {

using namespace Base;

uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

/// Tells a still caster from the same mesh elsewhere, or after it has changed.
uint64_t KeyOf(const Entry& entry) {
    uint64_t key = Mix(reinterpret_cast<uintptr_t>(entry.Mesh) ^ Mix(static_cast<uint64_t>(entry.Mesh->Revision())));
    for (const float value : entry.World.M) key = Mix(key ^ std::bit_cast<uint32_t>(value));
    return key;
}

}  // namespace

// The kept picture holds casters that stood in the last frame as they stand now. Where one of them moves or goes, the
// regions that it reached are drawn again, and the whole picture when the map is aimed anew. A caster that stops
// moving, or comes into the map, is drawn with the moving ones until then, or until drawing such newcomers frame after
// frame has cost as much as drawing their regions once. So a thing that stops and starts again, like a tree shaking
// under the axe, costs one drawing of the regions around it, not two a blow, and a small scene takes its still things
// in at once.
void StillShadows::Choose(const std::vector<const Entry*>& casters, const ShadowMap& shadows,
                          std::vector<const Entry*>& still, std::vector<const Entry*>& moving) {
    using Regions = ShadowMap::Regions;
    // Never more than this of them each frame.
    constexpr size_t MostNewcomerTriangles = 2500;
    still.clear();
    moving.clear();
    std::swap(_keys, _lastKeys);
    _keys.clear();
    _casters.clear();
    for (const Entry* entry : casters) {
        if (entry->JointCount > 0) {
            moving.push_back(entry);
            continue;
        }
        const Mesh& shape = entry->Mesh->ShadowShape();
        const uint64_t key = KeyOf(*entry);
        _keys.push_back(key);
        _casters.push_back({key, entry, shadows.RegionsOf(shape.BoundsAt(entry->World)), shape.Indices().size() / 3});
    }
    std::ranges::sort(_keys);
    const auto picturedIn = [&](uint64_t key) -> std::optional<Regions> {
        const auto found = std::ranges::lower_bound(_pictured, key, {}, &std::pair<uint64_t, Regions>::first);
        return found != _pictured.end() && found->first == key ? std::optional(found->second) : std::nullopt;
    };
    const auto stoodStill = [&](uint64_t key) { return std::ranges::binary_search(_lastKeys, key); };

    const bool isAimed = _picturedAim == shadows.ViewProjection() && shadows.HoldsStill();
    Regions redrawn = isAimed ? 0 : ShadowMap::AllRegions;
    if (isAimed) {
        for (const auto& [key, regions] : _pictured) {
            if (!std::ranges::binary_search(_keys, key)) redrawn |= regions;
        }
        Regions arrived = 0;
        size_t newcomers = 0;
        for (const Caster& caster : _casters) {
            if (picturedIn(caster.Key) || !stoodStill(caster.Key)) continue;
            newcomers += caster.Triangles;
            arrived |= caster.Regions;
        }
        _newcomersCost += newcomers;
        arrived = ShadowMap::Enclosing(arrived);
        // Besides the newcomers, which are drawn either way.
        size_t drawingThem = 0;
        for (const Caster& caster : _casters) {
            if ((caster.Regions & arrived) != 0 && picturedIn(caster.Key)) drawingThem += caster.Triangles;
        }
        if (newcomers > MostNewcomerTriangles || (arrived != 0 && _newcomersCost > drawingThem)) redrawn |= arrived;
    }
    _redrawn = ShadowMap::Enclosing(redrawn);

    // Drawing regions again keeps what the picture shows elsewhere: a caster in it is drawn where it reaches into them,
    // and one that stood still joins it if it lies wholly inside them.
    if (_redrawn != 0) {
        std::vector<std::pair<uint64_t, Regions>> pictured;
        for (const Caster& caster : _casters) {
            const bool wasPictured = isAimed && picturedIn(caster.Key);
            const bool joins = stoodStill(caster.Key) && (caster.Regions & ~_redrawn) == 0;
            if (!wasPictured && !joins) continue;
            pictured.emplace_back(caster.Key, caster.Regions);
            if ((caster.Regions & _redrawn) != 0) still.push_back(caster.Entry);
        }
        std::ranges::sort(pictured);
        _pictured = std::move(pictured);
        _picturedAim = shadows.ViewProjection();
        _newcomersCost = 0;
    }
    for (const Caster& caster : _casters) {
        if (!picturedIn(caster.Key)) moving.push_back(caster.Entry);
    }
}

}  // namespace Engine::MeshPassParts
