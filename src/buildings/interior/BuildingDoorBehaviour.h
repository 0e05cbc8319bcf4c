#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// One leaf of a door, with its angles about the vertical.
struct BuildingDoorItem {
    Ref<SceneObject> Transform;
    float CloseAngle = 0;
    float OpenAngle = 0;

    void Describe(Fields& field);
};

/// A door that stands open while the character or a settler is in the doorway.
class BuildingDoorBehaviour final : public InjectContextBehaviour {
public:
    static constexpr float Duration = 0.25f;

    void Describe(Fields& field) override;

private:
    void Start() override;
    void OnEnter(const Ref<Collider>& other);
    void OnExit(const Ref<Collider>& other);
    void Swing(bool open);

    Ref<Collider> _collider;
    std::vector<BuildingDoorItem> _items;
    Service<IMultiChannelAudioService> _audioService;

    /// Bodies in the doorway.
    int _triggersCounter = 0;
    Tween _sequence;
};

}  // namespace Borea
