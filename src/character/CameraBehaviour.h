#pragma once

#include "engine/tween/Tween.h"
#include "model/character/Character.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class VirtualCamera;
}

namespace Borea {

class ICutscenesService;

/// How the camera follows for one camera type.
struct CameraValue {
    CharacterCameraType Type{};
    float Damping = 0;
    Vector3 FollowOffset;
    /// What is followed and looked at.
    Ref<SceneObject> Transform;

    void Describe(Fields& field);
};

/// On the game's camera: follows with the preset of the character's camera type, and steps aside for cutscenes.
class CameraBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInjectComplete() override;
    void OnInitialized() override { FollowAsync().Forget(); }
    Task<> FollowAsync();
    /// Starts at the character instead of gliding there.
    Task<> SetupPosition();
    void OnCameraChanged();

    Ref<VirtualCamera> _virtualCamera;
    std::vector<CameraValue> _values;
    Service<ICutscenesService> _cutscenesService;

    CharacterCameraType _currentType = CharacterCameraType::None;
    Tween _offsetTween;
};

}  // namespace Borea
