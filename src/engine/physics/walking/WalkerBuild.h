#pragma once

namespace Engine {

/// The upright cylinder that walks, standing on its position.
struct WalkerBuild {
    float Radius = 0.35f;
    float Height = 1.7f;
    /// Whatever is lower than this is stepped onto.
    float StepHeight = 0.35f;
    /// Steeper ground, in degrees, is a wall. A terrain turns to bare rock at the same slope.
    float SlopeLimit = 50;
    /// The share of its speed that it keeps when it meets something round head-on.
    float Glide = 0.8f;
    /// Along a wall that it meets at a slant, it keeps the share of its speed that goes along the wall this many times
    /// over, up to all of it.
    float SlideGain = 1;
};

}  // namespace Engine
