/*
 * Turns an upright box in the world into the rectangle that bounds it on the screen. A component
 * is in the canvas system's register from OnEnable to OnDisable, and FigureFootprints walks that
 * register. Nothing is cached, so each call projects from where the object stands at that moment.
 */
#include "engine/ui/layout/KeptClearFigure.h"

#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/ScreenGeometry.h"

namespace Engine {

void KeptClearFigure::Describe(Fields& field) {
    field("radius", _radius);
    field("height", _height);
}

void KeptClearFigure::OnEnable() {
    CanvasSystem::Current().AddKeptClearFigure(*this);
}

void KeptClearFigure::OnDisable() {
    CanvasSystem::Current().RemoveKeptClearFigure(*this);
}

std::optional<Rect> KeptClearFigure::Footprint() const {
    return FootprintOf(Owner().Position(), _radius, _height);
}

// The box lies along the world's axes, so turning the figure does not change it. Radius 0.3 and
// height 1.75 give corners at ±0.3 in x and z, and at 0 and 1.75 in y.
std::optional<Rect> KeptClearFigure::FootprintOf(Vector3 feet, float radius, float height) {
    if (!CanvasView::WorldViewpoint()) return std::nullopt;
    const CanvasView view{CanvasSpace::World};
    std::optional<Rect> covered;
    for (const float x : {-radius, radius}) {
        for (const float y : {0.f, height}) {
            for (const float z : {-radius, radius}) {
                const Vector3 seen = view.Project(feet + Vector3{x, y, z});
                // A single corner level with or behind the camera discards the whole box, as it
                // has no usable place on the screen.
                if (seen.Z <= 0) return std::nullopt;
                const Rect point{seen.X, seen.Y, 0, 0};
                // The union starts from the first corner; starting from an empty rectangle would
                // stretch it to the screen's origin.
                covered = covered ? ScreenGeometry::Union(*covered, point) : point;
            }
        }
    }
    return covered;
}

std::vector<Rect> FigureFootprints() {
    std::vector<Rect> footprints;
    for (const KeptClearFigure* figure : CanvasSystem::Current().KeptClearFigures()) {
        if (const auto footprint = figure->Footprint()) footprints.push_back(*footprint);
    }
    return footprints;
}

}  // namespace Engine
