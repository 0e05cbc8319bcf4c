#pragma once

#include <string>

#include "presentation/render/IRenderObject.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Borea {

class SignView;

/// A travel sign. Once it is available, its button pops up when the character walks up to it without a settler on the
/// rope, and goes when the character walks away.
class SignBehaviour final : public StoreBehaviour, public IRenderObject {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    std::string Id() const override { return _id; }
    Borea::ObjectType ObjectType() const override { return Borea::ObjectType::Sign; }
    Ref<SceneObject> Parent() const override { return IsAlive() ? &Owner() : nullptr; }

    /// The sign's id, at each tap.
    Observable<std::string> ClickListener() const;

private:
    void OnInitialized() override;
    void OnEnter(const Ref<Collider>& other);
    void OnExit(const Ref<Collider>& other);

    std::string _id;
    /// On an object of its own, which is off while the sign is not available.
    Ref<Collider> _collider;
    Ref<SignView> _view;
};

}  // namespace Borea
