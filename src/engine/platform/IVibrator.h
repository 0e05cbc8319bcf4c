#pragma once

#include <optional>
#include <vector>

namespace Engine {

struct VibrationStep {
    float Seconds = 0;
    /// From 0, a pause, to 1.
    float Strength = 1;
};

/// `Instance<IVibrator>()`. There always is one: without a motor it quietly does nothing.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    /// Replaces what is playing. With `repeatFrom` it goes on from that step after the last, until cancelled.
    virtual void Vibrate(std::vector<VibrationStep> steps, std::optional<size_t> repeatFrom = {}) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Engine
