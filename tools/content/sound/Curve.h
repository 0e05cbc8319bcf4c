#pragma once

#include <optional>

#include "content/sound/Dice.h"
#include "content/sound/Signal.h"

namespace Tools {

/// A number that is drawn afresh for each play.
struct Amount {
    float Min = 0;
    float Max = Min;

    float Draw(Dice& dice) const { return Min + (Max - Min) * dice.Unit(); }
};

/// A value that moves while a layer plays.
struct Curve {
    struct Point {
        /// Without one, the points are spread evenly over the layer.
        std::optional<float> Seconds;
        Amount Value;
    };

    static Curve Constant(float value) { return {.Points = {{.Value = {value}}}}; }

    /// The value in each frame.
    Samples Draw(size_t frames, Dice& dice) const;

    std::vector<Point> Points;
    /// Frequencies glide by equal ratios, everything else by equal steps.
    bool IsFrequency = false;
    /// How far a regular and a random wavering take it, as a share of the value, and how often a second.
    float Wobble = 0;
    float Drift = 0;
    Amount Rate{5};
};

}  // namespace Tools
