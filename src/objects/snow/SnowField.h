#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/templates/Scatter.h"
#include "model/Model.h"

namespace Borea {

class ObstacleTileBehaviour;

/// Where a field of deep snow lies, in its object's own x and z.
struct SnowField {
    Engine::ScatterArea Area;
    /// Left bare.
    std::vector<Engine::ScatterArea> Avoid;
    /// Of whole snow, in metres.
    float Depth = 0.5f;

    void Describe(Engine::Fields& field);

    /// Of untouched snow: 0 inside, falling along a wavy rim to -1 outside.
    float HeightAt(Vector2 point) const;
    /// Covers the area with tiles below the parent. They are named for their place, so that a field can be redrawn
    /// without spoiling what is saved of it.
    std::vector<Engine::Ref<ObstacleTileBehaviour>> LayTiles(Engine::SceneObject& parent) const;
};

}  // namespace Borea
