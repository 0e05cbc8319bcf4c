#include "engine/ui/widgets/FrameTimeGraph.h"

#include <fmt/format.h>

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Painter.h"

namespace Engine {
namespace {

constexpr float Smooth = 1.f / 60, Playable = 1.f / 30, Ceiling = 1.f / 20;
constexpr float Leeway = 1.1f;
constexpr float LineThickness = 2;
constexpr std::size_t FramesBetweenSummaries = 15;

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
    const auto heightOf = [&](float seconds) { return area.Height * Clamp01(seconds / Ceiling); };
    const float width = area.Width / Length;
    for (std::size_t i = 0; i < Length; ++i) {
        const float seconds = _times[(_recorded + i) % Length];
        painter.Fill({area.X + i * width, area.Y, width, heightOf(seconds)}, Solid(ColorOf(seconds)));
    }
    for (const float seconds : {Smooth, Playable}) {
        painter.Fill({area.X, area.Y + heightOf(seconds), area.Width, LineThickness},
                     Solid(Color::White.WithAlpha(0.4f)));
    }
}

void FrameTimeGraph::Update() {
    _times[_recorded++ % Length] = GameTime().UnscaledDelta;
    if (_label && _recorded % FramesBetweenSummaries == 0) Summarize();
}

void FrameTimeGraph::Summarize() {
    const float mean = std::accumulate(_times.begin(), _times.end(), 0.f) / std::min(_recorded, Length);
    if (mean > 0)
        _label->SetText(fmt::format("{:.0f} fps, worst {:.0f} ms", 1 / mean, std::ranges::max(_times) * 1000));
}

}  // namespace Engine
