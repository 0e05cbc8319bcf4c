#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Math.h"

namespace Engine {

class DrawList;
class Renderer;

/// A square of the ground. The smallest hold the renderers whose centres lie in them, the others smaller cells.
struct RenderCell {
    struct Member {
        Renderer* Shown;
        Base::Bounds Box;
    };

    /// Holds everything that has ever been inside.
    std::optional<Base::Bounds> Box;
    std::vector<Member> Members;
    std::map<std::pair<int, int>, RenderCell> Parts;
};

/// The enabled renderers, filed by place so that those out of sight cost nothing. Nothing is filed, and no mesh is
/// built, until a picture is wanted.
class RenderWorld {
public:
    /// Adds a renderer, or notes that it has to be filed again.
    void Enqueue(Renderer& renderer);
    static void Remove(Renderer& renderer);

    /// Lets the renderers that concern the list's view fill it.
    void Collect(DrawList& list);

private:
    static void Put(Renderer& renderer, RenderCell& cell, const Base::Bounds& box);
    void File(Renderer& renderer);

    RenderCell _waiting;
    RenderCell _root;
};

}  // namespace Engine
