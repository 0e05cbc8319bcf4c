#pragma once

#include "framework/Framework.h"

namespace Tarnis {

/// The component, on a root object named "Behaviour" or "Behaviours", that starts a scene once it is loaded.
template <class... Args>
class ISceneEntry {
public:
    virtual ~ISceneEntry() = default;

    virtual Task<> RenderAsync(Args... args) = 0;
};

}  // namespace Tarnis
