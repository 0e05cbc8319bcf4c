#pragma once

#include "presentation/render/IRenderObject.h"

namespace Borea {

/// Makes a component findable as a kind of world object, for which its own scene object stands.
template <class Behaviour, Borea::ObjectType Kind, class Interface = IRenderObject>
class RenderableBehaviour : public Behaviour, public Interface {
public:
    Borea::ObjectType ObjectType() const final { return Kind; }
    Ref<SceneObject> Parent() const final { return this->IsAlive() ? &this->Owner() : nullptr; }
};

}  // namespace Borea
