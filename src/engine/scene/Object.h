#pragma once

#include "base/Lifetime.h"

namespace Engine {

using namespace Base;

/// What scene objects, components and scenes share: the engine owns them, others hold a `Ref`, and their memory stays
/// until the end of the frame in which they were destroyed. A plain reference is good until the next wait.
class Object : public Lifetime {
private:
    friend class SceneGraph;

    using Lifetime::End;
};

}  // namespace Engine
