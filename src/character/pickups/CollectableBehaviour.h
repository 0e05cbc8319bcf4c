#pragma once

#include "engine/scene/Component.h"
#include "model/collectables/CollectableType.h"
#include "presentation/render/IRenderObject.h"

namespace Borea {

/// One item that lies in the world, on an object tagged "Collectable", until the character touches it.
class CollectableBehaviour : public Component, public IRenderObject {
public:
    static constexpr std::string_view Tag = "Collectable";

    void Describe(Fields& field) override;

    CollectableType Type() const { return _type; }

    /// The type's name in lower case.
    std::string Id() const override;
    Borea::ObjectType ObjectType() const override { return ObjectType::Collectable; }
    Ref<SceneObject> Parent() const override { return IsAlive() ? &Owner() : nullptr; }

private:
    void Start() override;
    void OnDestroy() override;

    CollectableType _type{};
    /// The part that bobs, if any.
    Ref<SceneObject> _root;
};

}  // namespace Borea
