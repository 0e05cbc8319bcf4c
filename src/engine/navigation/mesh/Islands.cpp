/*
 * Labels the polygons of a Detour mesh by connected part, flooding along the links between them.
 * The labels lie in one flat array, at the tile's start plus the polygon's index in the tile. They
 * hold for the mesh as it was at construction and must be made anew once its tiles change.
 */
#include "engine/navigation/mesh/Islands.h"

namespace Engine {
namespace {

constexpr int Unvisited = 0;

int PolygonCount(const dtMeshTile& tile) {
    // An empty tile slot has no header; it counts no polygons but still gets a start.
    return tile.header ? tile.header->polyCount : 0;
}

}  // namespace

Islands::Islands(const dtNavMesh& mesh) : _mesh(mesh) {
    size_t count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        _tileStarts.push_back(count);
        count += PolygonCount(*mesh.getTile(i));
    }
    _islands.assign(count, Unvisited);

    int island = Unvisited;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        for (int j = 0; j < PolygonCount(*tile); ++j) {
            if (_islands[_tileStarts[i] + j] == Unvisited) Flood(mesh.getPolyRefBase(tile) | j, ++island);
        }
    }
}

size_t Islands::IndexOf(dtPolyRef polygon) const {
    return _tileStarts[_mesh.decodePolyIdTile(polygon)] + _mesh.decodePolyIdPoly(polygon);
}

void Islands::Flood(dtPolyRef start, int island) {
    std::vector<dtPolyRef> open{start};
    // Polygons are labelled when they are put on the list, not when taken off, so none is listed
    // twice.
    _islands[IndexOf(start)] = island;
    while (!open.empty()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
        open.pop_back();
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            if (Of(neighbour) != Unvisited) continue;
            _islands[IndexOf(neighbour)] = island;
            open.push_back(neighbour);
        }
    }
}

}  // namespace Engine
