#pragma once

#include "objects/triggers/TriggerBehaviour.h"
#include "presentation/render/FloorIndex.h"

namespace Borea {

/// A move of the character to another floor of a building.
struct FloorContext {
    int Floor = 0;
    Ref<SceneObject> Character;
    Ref<SceneObject> Target;
};

/// The passage from one floor of a building to another.
class FloorTriggerBehaviour final : public TriggerBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<FloorContext> ActionListener() const { return _onActionSubject; }
    FloorIndex Index() const { return {_floorFrom, _floorTo, Owner()}; }

private:
    void OnInjectComplete() override;

    int _floorFrom = 0;
    int _floorTo = 0;
    Ref<SceneObject> _target;
    Subject<FloorContext> _onActionSubject;
};

}  // namespace Borea
