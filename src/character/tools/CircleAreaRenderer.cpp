/*
 * Builds a closed ring of radius 1 once, so that any reach can then be set by scaling the object
 * on X and Z.
 */
#include "character/tools/CircleAreaRenderer.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"

namespace Borea {
namespace {

constexpr float LineHeight = 0.06f;
constexpr float LineWidth = 0.1f;

}  // namespace

void CircleAreaRenderer::Describe(Engine::Fields& field) {
    field("radiusPoints", _radiusPoints);
    field.Optional("radiusRenderer", _radiusRenderer);
}

void CircleAreaRenderer::Initialize() {
    if (!_radiusRenderer) _radiusRenderer = Owner().GetComponent<Engine::LineRenderer>();
    std::vector<Vector3> points;
    for (int i = 0; i < _radiusPoints; ++i) {
        // With 50 points the step is 7.2 degrees and the last point lies at 352.8; the loop closes
        // the gap.
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(_radiusPoints);
        points.push_back({std::cos(angle), LineHeight, std::sin(angle)});
    }
    _radiusRenderer->SetWidth(LineWidth);
    // In world space the line would ignore the object's scale, and with it the radius.
    _radiusRenderer->SetWorldSpace(false);
    _radiusRenderer->SetLoop(true);
    _radiusRenderer->SetPoints(std::move(points));
}

}  // namespace Borea
