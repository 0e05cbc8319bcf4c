#pragma once

#include "engine/platform/IVibrator.h"

namespace Engine {

/// Vibrates the first game controller, if one is plugged in.
class RumbleVibrator : public IVibrator {
public:
    RumbleVibrator();
    RumbleVibrator(const RumbleVibrator&) = delete;
    ~RumbleVibrator() override;

    void Vibrate(std::vector<VibrationStep> steps, std::optional<size_t> repeatFrom) override;
    void Cancel() override;

    /// Moves on by real time, at most one step a frame so that the shortest is still felt.
    void Advance(float seconds);

private:
    void StartStep(size_t step);

    std::vector<VibrationStep> _steps;
    std::optional<size_t> _repeatFrom;
    size_t _step = 0;
    float _secondsLeft = 0;
};

}  // namespace Engine
