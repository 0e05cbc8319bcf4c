#pragma once

#include <array>

#include "engine/ui/Widget.h"

namespace Engine {

class Text;

/// A bar for each of the last frames' real times, under lines at 60 and 30 frames a second.
class FrameTimeGraph final : public Widget {
public:
    void Describe(Fields& field) override;
    void Paint(Painter& painter) override;

private:
    static constexpr std::size_t Length = 90;

    void Update() override;
    void Summarize();

    Ref<Text> _label;
    /// Seconds, in a ring.
    std::array<float, Length> _times{};
    std::size_t _recorded = 0;
};

}  // namespace Engine
