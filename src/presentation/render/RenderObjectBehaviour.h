#pragma once

#include "engine/scene/Component.h"
#include "presentation/render/IRenderObject.h"

namespace Borea {

/// Lets any object under the world's custom parent be found by an id.
class RenderObjectBehaviour final : public Component, public IRenderObject {
public:
    void Describe(Fields& field) override;

    std::string Id() const override { return _id; }
    Borea::ObjectType ObjectType() const override { return ObjectType::Custom; }
    Ref<SceneObject> Parent() const override { return IsAlive() ? &Owner() : nullptr; }

private:
    std::string _id;
};

}  // namespace Borea
