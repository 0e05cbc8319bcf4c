#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "model/Model.h"
#include "world/store/IStore.h"

namespace Borea {

class HurdleBehaviour;
class HurdlePlaceholder;

/// By id. The placeholder of a cleared hurdle stays in it as a dead handle.
using HurdlePlaceholders = std::map<std::string, Engine::Ref<HurdlePlaceholder>>;

/// Puts the hurdles of a world on the screen, and drops those whose records are complete.
class IHurdlesRenderer {
public:
    virtual ~IHurdlesRenderer() = default;

    /// What the listeners of the shown hurdles say.
    virtual Observable<Engine::Ref<HurdleBehaviour>> EnterListener() const = 0;
    virtual Observable<Engine::Ref<HurdleBehaviour>> DestroyListener() const = 0;
    virtual const HurdlePlaceholders& Hurdles() const = 0;

    virtual void Initialize(WorldStore worldImpl) = 0;
};

}  // namespace Borea
