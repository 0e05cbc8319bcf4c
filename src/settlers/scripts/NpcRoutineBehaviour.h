#pragma once

#include <vector>

#include "settlers/scripts/NpcCustomBehaviour.h"
#include "settlers/views/NpcAnimationState.h"

namespace Borea {

class NpcMovementBehaviour;
class NpcViewBehaviour;

/// One station of a routine.
struct RoutineState {
    /// In seconds.
    struct Range {
        float Min = 0, Max = 0;

        void Describe(Fields& field);
        float Random() const;
    };

    NpcAnimationState AnimationState = NpcAnimationState::None;
    /// Where to stand and which way to face.
    Ref<SceneObject> Position;
    Range Duration;

    void Describe(Fields& field);
};

/// Walks a figure round a loop of stations, starting at a random one.
class NpcRoutineBehaviour final : public NpcCustomBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInitialized() override;
    Task<> RunAsync();
    bool PlaceAtRandomState();
    /// Walks to the next station and stays there for its time. False when the routine has ended.
    Task<bool> NextState();
    Task<bool> StartState(RoutineState state);

    /// Without one, the look of its settler.
    Ref<NpcViewBehaviour> _view;
    Ref<NpcMovementBehaviour> _movementBehaviour;
    std::vector<RoutineState> _states;

    int _stateIndex = -1;
};

}  // namespace Borea
