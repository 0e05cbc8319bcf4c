#pragma once

#include <array>

#include "engine/ui/Widget.h"

namespace Engine {

class Text;

/// A bar for each of the last frames' real times, under lines at 60 and 30 frames a second. The foot of each bar is
/// the share of the game's logic, and above it that of drawing. The frames are timed only while a graph is shown.
class FrameTimeGraph final : public Widget {
public:
    void Describe(Fields& field) override;
    void Paint(Painter& painter) override;

private:
    static constexpr std::size_t Length = 90;

    /// Seconds.
    struct Sample {
        float Frame = 0;
        float Logic = 0;
        float Drawing = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Summarize();

    Ref<Text> _label;
    std::array<Sample, Length> _samples{};
    std::size_t _recorded = 0;
};

}  // namespace Engine
