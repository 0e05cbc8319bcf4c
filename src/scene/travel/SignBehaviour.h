#pragma once

#include <string>

#include "presentation/render/IRenderObject.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Borea {

class SignView;

/// A travel sign. Once it is available, its button shows while the character stands by it; while the character leads
/// a settler on the rope, a hint that says why the road is closed shows in its place.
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
    /// Shows the button or the hint, whichever fits, while the character is near.
    void Render();

    std::string _id;
    /// On an object of its own, which is off while the sign is not available.
    Ref<Collider> _collider;
    Ref<SignView> _view;
    Ref<SceneObject> _ropedHint;
    bool _isNear = false;
};

}  // namespace Borea
