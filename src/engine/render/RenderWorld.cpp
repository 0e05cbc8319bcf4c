#include "engine/render/RenderWorld.h"

#include "base/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

/// The side of a cell at each level, in metres.
constexpr std::array CellSizes{128.f, 32.f, 8.f};

void Visit(const RenderCell& cell, DrawList& list) {
    for (const auto& [renderer, box] : cell.Members) {
        if (list.Concerns(box)) renderer->Submit(list);
    }
    for (const auto& [place, part] : cell.Parts) {
        if (list.Concerns(*part.Box)) Visit(part, list);
    }
}

}  // namespace

void RenderWorld::Enqueue(Renderer& renderer) {
    Remove(renderer);
    Put(renderer, _waiting, {});
}

void RenderWorld::Remove(Renderer& renderer) {
    RenderCell* cell = std::exchange(renderer._cell, nullptr);
    renderer._isFiled = false;
    if (!cell) return;
    cell->Members[renderer._slot] = cell->Members.back();
    cell->Members[renderer._slot].Shown->_slot = renderer._slot;
    cell->Members.pop_back();
}

void RenderWorld::Collect(DrawList& list) {
    while (!_waiting.Members.empty()) {
        Renderer& renderer = *_waiting.Members.back().Shown;
        Remove(renderer);
        Guarded([&] { File(renderer); });
    }
    Visit(_root, list);
}

void RenderWorld::Put(Renderer& renderer, RenderCell& cell, const Bounds& box) {
    renderer._cell = &cell;
    renderer._slot = cell.Members.size();
    cell.Members.push_back({&renderer, box});
}

void RenderWorld::File(Renderer& renderer) {
    // An object reports that it has moved only if its pose was read since the last time.
    renderer.Owner().LocalToWorld();
    const Bounds box = renderer.CullingBounds();
    const Vector3 center = box.Center();
    RenderCell* cell = &_root;
    for (const float size : CellSizes) {
        // What is larger than a cell stays above it, or it would have the cell visited from afar.
        if (std::max(box.Size().X, box.Size().Z) > size * 2) break;
        cell = &cell->Parts[{FloorToInt(center.X / size), FloorToInt(center.Z / size)}];
        cell->Box = cell->Box ? Bounds{Min(cell->Box->Min, box.Min), Max(cell->Box->Max, box.Max)} : box;
    }
    Put(renderer, *cell, box);
    renderer._isFiled = true;
}

}  // namespace Engine
