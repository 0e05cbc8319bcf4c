#include "engine/render/passes/MeshPassLamps.h"

#include <algorithm>
#include <optional>

#include "engine/render/Mesh.h"

namespace Engine::MeshPassParts {
namespace {

using namespace Base;

/// Where the entry's vertices lie in the world. A posed figure's joints each carry their part's box with them.
Bounds PlaceOf(const Entry& entry, const std::vector<Matrix4>& jointMatrices) {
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

// Most things stand far from every lamp, and their vertices then need not look at any. A lamp adds nothing beyond its
// range, so leaving out those that cannot reach a thing changes none of its light.
void Lamps::Find(const DrawList& list) {
    _list = &list;
    Choose();
    const std::vector<Entry>& entries = list.Meshes();
    _entryLamps.assign(entries.size(), 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].IsSeen) continue;
        const Bounds place = PlaceOf(entries[i], list.JointMatrices());
        for (size_t lamp = 0; lamp < _lights.size(); ++lamp) {
            const PointLight& light = _lights[lamp];
            if (Distance(place.ClosestPoint(light.Position), light.Position) < light.Range) {
                _entryLamps[i] |= static_cast<LampSet>(1 << lamp);
            }
        }
    }
}

// When there are too many, the lamps nearest to the middle of the picture are kept.
void Lamps::Choose() {
    _lights = _list->Lights();
    std::ranges::sort(_lights, {}, [&](const PointLight& light) {
        const Vector2 offset = _list->View().WorldToViewport(light.Position).XY() - Vector2::One / 2;
        return offset.Magnitude() / light.Range;
    });
    _lights.resize(std::min(_lights.size(), MaxLights));
}

void Lamps::Set(Gl::Program& program, const Batch& batch, bool isNewProgram) {
    _next.clear();
    for (size_t lamp = 0; lamp < _lights.size(); ++lamp) {
        if ((batch.Lamps & (1 << lamp)) == 0) continue;
        const auto& [position, range, color, intensity] = _lights[lamp];
        _next.insert(_next.end(),
                     {position.X, position.Y, position.Z, 1 / range, color.R, color.G, color.B, intensity});
    }
    if (!isNewProgram && _next == _given) return;
    std::swap(_given, _next);
    program.Set("uLightCount", static_cast<int>(_given.size() / 8));
    program.SetVectors("uLights", _given);
}

}  // namespace Engine::MeshPassParts
