#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Program.h"
#include "engine/render/passes/MeshPassParts.h"

namespace Engine::MeshPassParts {

/// The lamps that shine in a picture, which of them reach each of its entries, and those the shaders were last given.
class Lamps {
public:
    /// Chooses the lamps of the list's picture and finds the ones that reach each entry in sight. The list must live
    /// until the picture is drawn.
    void Find(const DrawList& list);
    LampSet Of(const Entry& entry) const { return _entryLamps[&entry - _list->Meshes().data()]; }
    /// Hands the program the batch's lamps, unless it has them already.
    void Set(Gl::Program& program, const Batch& batch, bool isNewProgram);

private:
    void Choose();

    const DrawList* _list = nullptr;
    /// The lamps that shine in this picture.
    std::vector<PointLight> _lights;
    /// By the entry's place in the list.
    std::vector<LampSet> _entryLamps;
    /// Two vectors for each lamp that reaches the batch being drawn, and those of the next.
    std::vector<float> _given;
    std::vector<float> _next;
};

}  // namespace Engine::MeshPassParts
