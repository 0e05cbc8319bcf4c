/*
 * Switches the lamp's root on and off, and holds the light root at a fixed world rotation.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Borea {

/// The lamp, whose light does not swing with it.
class CharacterLampBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override {
        field("rootObject", _rootObject);
        field("lightRoot", _lightRoot);
    }

    void SetActive(bool isActive) { _rootObject->SetActive(isActive); }

private:
    // Done late in the frame, so that turns made by earlier updates are cancelled as well.
    void LateUpdate() override { _lightRoot->SetRotation(Quaternion::Identity); }

    Ref<SceneObject> _rootObject;
    Ref<SceneObject> _lightRoot;
};

}  // namespace Borea
