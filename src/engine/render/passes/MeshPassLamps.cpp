#include "engine/render/passes/MeshPass.h"

#include <algorithm>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/passes/MeshPassParts.h"

namespace Engine {
namespace {

using namespace Base;
using namespace MeshPassParts;

/// Where the entry's vertices lie in the world. A posed figure's joints each carry their part's box with them.
Bounds PlaceOf(const DrawList::MeshEntry& entry, const std::vector<Matrix4>& jointMatrices) {
    if (entry.JointCount == 0) return entry.Mesh->Bounds().Transformed(entry.World);
    const std::vector<Bounds>& parts = entry.Mesh->JointBounds();
    std::optional<Bounds> place;
    for (size_t joint = 0; joint < std::min<size_t>(parts.size(), entry.JointCount); ++joint) {
        if (parts[joint].Min.X > parts[joint].Max.X) continue;
        const Bounds part = parts[joint].Transformed(jointMatrices[entry.FirstJoint + joint]);
        if (!place) place = part;
        place->Encapsulate(part.Min);
        place->Encapsulate(part.Max);
    }
    return place.value_or(entry.Mesh->Bounds().Transformed(entry.World));
}

}  // namespace

// When there are too many, the lamps nearest to the middle of the picture are kept.
void MeshPass::ChooseLights() {
    _lights = _list->Lights();
    std::ranges::sort(_lights, {}, [&](const PointLight& light) {
        const Vector2 offset = _list->View().WorldToViewport(light.Position).XY() - Vector2::One / 2;
        return offset.Magnitude() / light.Range;
    });
    _lights.resize(std::min(_lights.size(), MaxLights));
}

// Most things stand far from every lamp, and their vertices then need not look at any. A lamp adds nothing beyond its
// range, so leaving out those that cannot reach a thing changes none of its light.
void MeshPass::FindLamps() {
    const std::vector<Entry>& entries = _list->Meshes();
    _entryLamps.assign(entries.size(), 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].IsSeen) continue;
        const Bounds place = PlaceOf(entries[i], _list->JointMatrices());
        for (size_t lamp = 0; lamp < _lights.size(); ++lamp) {
            const PointLight& light = _lights[lamp];
            if (Distance(place.ClosestPoint(light.Position), light.Position) < light.Range) {
                _entryLamps[i] |= static_cast<LampSet>(1 << lamp);
            }
        }
    }
}

void MeshPass::SetLamps(Gl::Program& program, const Batch& batch, Drawer& drawer, bool isNewProgram) const {
    drawer.NextLamps.clear();
    for (size_t lamp = 0; lamp < _lights.size(); ++lamp) {
        if ((batch.Lamps & (1 << lamp)) == 0) continue;
        const auto& [position, range, color, intensity] = _lights[lamp];
        drawer.NextLamps.insert(drawer.NextLamps.end(),
                                {position.X, position.Y, position.Z, 1 / range, color.R, color.G, color.B, intensity});
    }
    if (!isNewProgram && drawer.NextLamps == drawer.Lamps) return;
    std::swap(drawer.Lamps, drawer.NextLamps);
    program.Set("uLightCount", static_cast<int>(drawer.Lamps.size() / 8));
    program.SetVectors("uLights", drawer.Lamps);
}

}  // namespace Engine
