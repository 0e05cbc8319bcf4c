#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/templates/Template.h"
#include "model/objects/Sink.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// A view's row of cells, one for each kind that its sink asks for.
class SinkCells {
public:
    void Describe(Engine::Fields& field);

    /// Shows what is left. The cells are kept from one call to the next.
    void Render(const Sink& sink);

private:
    Engine::Template _cellView;
    Engine::Ref<Engine::SceneObject> _cellParent;
};

}  // namespace Borea
