#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/tween/Ease.h"

namespace Engine {

class FieldValue;

/// A number over time, through keys. It is smooth between keys, never overshoots them unless an ease says so, and holds
/// its first and last values outside them.
///
/// In a template: a number, an ease from 0 to 1 (`"OutBack"`), values spread evenly from time 0 to 1 (`[0, 1.2, 1]`),
/// or keys of time, value and optionally the ease that leads to them (`[[0, 0], [0.3, 1, "OutQuad"], [1, 0]]`).
class AnimationCurve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        /// How the curve comes from the key before; smoothly when absent.
        std::optional<Ease> Arrival;
    };

    /// An open curve starts and ends at rest; a closed one runs on smoothly from its last key into its first.
    enum class Ends { Open, Closed };

    /// The straight line from (0, 0) to (1, 1).
    AnimationCurve() : AnimationCurve(Ease::Linear) {}
    explicit AnimationCurve(Ease ease);
    /// Two keys at one time make a jump. Throws an `ArgumentError` when there are none or they are out of order.
    explicit AnimationCurve(std::vector<Key> keys, Ends ends = Ends::Open);

    static AnimationCurve Constant(float value);
    /// The values at even steps from time 0 to 1.
    static AnimationCurve Through(std::span<const float> values);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
};

void ReadField(const FieldValue& value, AnimationCurve& out);

}  // namespace Engine
