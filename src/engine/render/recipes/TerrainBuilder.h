#pragma once

#include "engine/render/recipes/Ground.h"
#include "engine/render/recipes/Noise.h"

namespace Engine {

class Arguments;
class RecipeScope;
class Region;
struct Statement;

/// Runs the lines of a terrain recipe, each of which sculpts or paints a region.
class TerrainBuilder {
public:
    static Model Build(const Statement& definition, const Statement& call, const RecipeScope& palette);

private:
    TerrainBuilder(Arguments& header, const RecipeScope& palette);

    void Run(std::string_view verb, Arguments& arguments);
    void Drifts(Arguments& arguments);
    void Raise(Arguments& arguments);
    void Level(Arguments& arguments);
    void Cliff(Arguments& arguments);
    void Paint(Arguments& arguments);
    void Path(Arguments& arguments);
    void Water(Arguments& arguments);

    /// Reads the line's region and calls `change(point, weight)` for each grid point that it affects.
    template <class Change>
    void Within(Arguments& arguments, float usualEdge, Change change);
    float NoiseAt(size_t point, Base::Vector2 spacing, uint32_t layer = 0) const;

    Ground _ground;
    /// Each line has a seed of its own.
    uint32_t _seed;
};

}  // namespace Engine
