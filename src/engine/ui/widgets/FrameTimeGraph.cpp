/*
 * Records one sample of frame, logic and drawing time per update in a ring and paints the ring as
 * bars, oldest on the left. Enabling the graph empties the ring and switches on the application's
 * work timing; disabling switches it off. Every fifteenth sample also refreshes the optional label
 * with averages over the ring.
 */
#include "engine/ui/widgets/FrameTimeGraph.h"

#include <fmt/format.h>

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {
namespace {

constexpr float Smooth = 1.f / 60, Playable = 1.f / 30, Ceiling = 1.f / 20;
// Lets timing jitter pass: a frame of up to about 18.3 ms still counts as smooth, though the limit
// is 16.7 ms.
constexpr float Leeway = 1.1f;
constexpr float LineThickness = 2;
constexpr std::size_t FramesBetweenSummaries = 15;

const Color LogicColor = Color::Rgb(0x3E8EDE), DrawingColor = Color::Rgb(0xB58CE8);

Color ColorOf(float seconds) {
    if (seconds <= Smooth * Leeway) return Color::Rgb(0x8FD94F);
    return Color::Rgb(seconds <= Playable * Leeway ? 0xFFD34E : 0xF2634C);
}

}  // namespace

void FrameTimeGraph::Describe(Fields& field) {
    field.Optional("label", _label);
}

void FrameTimeGraph::Paint(Painter& painter) {
    const Rect area = Rectangle().LocalRect();
    // Times at or beyond `Ceiling` fill the height, so 25 ms reaches halfway and 80 ms looks like
    // 50 ms.
    const auto heightOf = [&](float seconds) { return area.Height * Clamp01(seconds / Ceiling); };
    const float width = area.Width / Length;
    for (std::size_t i = 0; i < Length; ++i) {
        // The next slot to be written holds the oldest sample once the ring is full: after 100
        // samples that is slot 10.
        const Sample& sample = _samples[(_recorded + i) % Length];
        const float x = area.X + i * width;
        // Subtracting the clamped heights keeps the stack inside the area. Logic of 40 ms and
        // drawing of 20 ms take 0.8 and 0.2 of the height, not 0.8 and 0.4.
        const float logic = heightOf(sample.Logic), drawing = heightOf(sample.Logic + sample.Drawing) - logic;
        painter.Fill({x, area.Y, width, heightOf(sample.Frame)}, Solid(ColorOf(sample.Frame)));
        painter.Fill({x, area.Y, width, logic}, Solid(LogicColor));
        painter.Fill({x, area.Y + logic, width, drawing}, Solid(DrawingColor));
    }
    for (const float seconds : {Smooth, Playable}) {
        painter.Fill({area.X, area.Y + heightOf(seconds), area.Width, LineThickness},
                     Solid(Color::White.WithAlpha(0.4f)));
    }
}

void FrameTimeGraph::OnEnable() {
    _samples = {};
    _recorded = 0;
    App().MeasureWork(true);
}

void FrameTimeGraph::OnDisable() {
    App().MeasureWork(false);
}

// The work measured is that of the frame before, which has been drawn by now; in the first frame shown that frame
// was not timed.
void FrameTimeGraph::Update() {
    const FrameWork work = _recorded > 0 ? App().Work() : FrameWork{};
    _samples[_recorded++ % Length] = {GameTime().UnscaledDelta, work.Logic, work.Drawing};
    if (_label && _recorded % FramesBetweenSummaries == 0) Summarize();
}

void FrameTimeGraph::Summarize() {
    // Until the ring fills, only its first `_recorded` slots hold samples, because enabling starts
    // again at slot 0.
    const std::size_t count = std::min(_recorded, Length);
    Sample sum, worst;
    for (std::size_t i = 0; i < count; ++i) {
        const Sample& sample = _samples[i];
        sum = {sum.Frame + sample.Frame, sum.Logic + sample.Logic, sum.Drawing + sample.Drawing};
        worst.Frame = std::max(worst.Frame, sample.Frame);
    }
    // Guards the division for the frame rate below, as when no time has passed in the recorded
    // frames.
    if (sum.Frame <= 0) return;
    const float perFrame = 1000.f / count;
    // The rate is frames over total time, not a mean of single rates: 90 frames in 1.5 s give 60
    // fps.
    _label->SetText(fmt::format("{:.0f} fps, worst {:.0f} ms\nlogic {:.1f} ms, drawing {:.1f} ms", count / sum.Frame,
                                worst.Frame * 1000, sum.Logic * perFrame, sum.Drawing * perFrame));
}

}  // namespace Engine
