#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "engine/render/passes/MeshPassParts.h"
#include "engine/render/passes/ShadowMap.h"

namespace Engine::MeshPassParts {

/// Keeps account of the shadow map's kept picture of still things: which casters it holds, and which of its regions
/// a frame draws again.
class StillShadows {
public:
    /// Splits the casters, given in the order they are drawn, into those drawn into the kept picture in this frame,
    /// which are none unless some of its regions are drawn again, and those drawn over it: the posed ones, those that
    /// move, and those that stand still but are not in it yet.
    void Choose(const std::vector<const Entry*>& casters, const ShadowMap& shadows, std::vector<const Entry*>& still,
                std::vector<const Entry*>& moving);
    /// The regions of the kept picture that are drawn again in this frame; none when it is kept as it is.
    ShadowMap::Regions Redrawn() const { return _redrawn; }

private:
    /// A caster that is not posed, and the regions of the shadow map that it reaches.
    struct Caster {
        uint64_t Key;
        const Entry* Entry;
        ShadowMap::Regions Regions;
        size_t Triangles;
    };

    /// Of the casters that are not posed, in order: this frame's and the last's.
    std::vector<uint64_t> _keys;
    std::vector<uint64_t> _lastKeys;
    std::vector<Caster> _casters;
    /// Those in the kept picture, by key, and the map's aim when it was drawn.
    std::vector<std::pair<uint64_t, ShadowMap::Regions>> _pictured;
    std::optional<Base::Matrix4> _picturedAim;
    /// What drawing the newcomers beside the picture has cost since it was last drawn, in triangles.
    size_t _newcomersCost = 0;
    ShadowMap::Regions _redrawn = 0;
};

}  // namespace Engine::MeshPassParts
