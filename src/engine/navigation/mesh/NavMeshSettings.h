#pragma once

namespace Engine {

/// Whom a navigation mesh is built for.
struct NavMeshSettings {
    /// The mesh keeps this far from walls and obstacles.
    float AgentRadius = 0.25f;
    float AgentHeight = 1.6f;
    float StepHeight = 0.4f;
    /// In degrees.
    float SlopeLimit = 45;
    /// The side of the squares that the ground is sampled in.
    float CellSize = 0.25f;
};

}  // namespace Engine
