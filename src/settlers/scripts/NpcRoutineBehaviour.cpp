/*
 * Runs a figure's routine as one coroutine, started on initialization and not awaited there. The
 * figure is put at a random station, then each pass walks it to the next one, turns it, shows that
 * station's state and waits there. The steps report by their bool whether to go on, and the first
 * false ends the loop for good. `_stateIndex` is the only record of the place in the loop.
 */
#include "settlers/scripts/NpcRoutineBehaviour.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/logger/ILoggerService.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/places/NpcMovementBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"

namespace Borea {

void RoutineState::Range::Describe(Fields& field) {
    field("min", Min);
    field("max", Max);
}

float RoutineState::Range::Random() const {
    return SharedRandom::Range(Min, Max);
}

void RoutineState::Describe(Fields& field) {
    field("animation", AnimationState);
    field.Optional("position", Position);
    field("duration", Duration);
}

void NpcRoutineBehaviour::Describe(Fields& field) {
    field.Optional("view", _view);
    field("movement", _movementBehaviour);
    field("states", _states);
}

void NpcRoutineBehaviour::OnInitialized() {
    if (!_view) _view = NpcBehaviour()->View();
    // The movement may have been initialized elsewhere already, so this is done only when it is
    // still due.
    if (!_movementBehaviour->Initialized()) _movementBehaviour->Initialize(AsStore());
    RunAsync().Forget();
}

Task<> NpcRoutineBehaviour::RunAsync() {
    co_await _movementBehaviour->Enabled(true);
    bool goesOn = PlaceAtRandomState();
    while (goesOn) goesOn = co_await NextState();
}

bool NpcRoutineBehaviour::PlaceAtRandomState() {
    if (_states.empty()) {
        Logger().Warning("[NpcRoutine]: Npc states are empty - " + Owner().Name());
        return false;
    }
    // The upper bound is excluded, so the index always fits the list.
    const int index = SharedRandom::Range(0, static_cast<int>(_states.size()));
    const Ref<SceneObject>& position = _states[index].Position;
    if (!position) {
        Logger().Warning("[NpcRoutine]: Npc state [0] position is null - " + Owner().Name());
        return false;
    }
    // One before the chosen station, because NextState steps on first: index 2 stores 1 and the
    // first pass goes to 2, while index 0 stores -1 and goes to 0.
    _stateIndex = index - 1;
    _movementBehaviour->MoveToImmediately(position->Position(), false);
    _movementBehaviour->Owner().SetRotation(position->Rotation());
    return true;
}

Task<bool> NpcRoutineBehaviour::NextState() {
    // The list may have been emptied since the settler was placed: there is then no state to go on to.
    if (_states.empty()) {
        Logger().Warning(Format("[NpcRoutine]: Npc state [{0}] is null- {1}", _stateIndex + 1, Owner().Name()));
        co_return false;
    }
    // Wraps at the end: with three stations, 2 is followed by (2 + 1) % 3 = 0.
    _stateIndex = (_stateIndex + 1) % static_cast<int>(_states.size());
    // A copy, since the list may change while the walk is awaited.
    const RoutineState state = _states[_stateIndex];
    if (!state.Position) {
        Logger().Warning(Format("[NpcRoutine]: Npc state [{0}] position is null - {1}", _stateIndex, Owner().Name()));
        co_return false;
    }

    _view->RenderState(NpcAnimationState::Moving);
    co_await _movementBehaviour->MoveToAsync(state.Position->Position(), DestroyToken());
    co_await AsTask(_movementBehaviour->TurnTo(state.Position->Rotation()));
    co_return co_await StartState(state);
}

Task<bool> NpcRoutineBehaviour::StartState(RoutineState state) {
    _view->RenderState(state.AnimationState);
    // A lone station leaves nowhere to go: the loop ends, the state stays on show and the duration
    // is not used.
    if (_states.size() == 1) co_return false;
    co_await Delay(state.Duration.Random(), DestroyToken());
    co_return true;
}

}  // namespace Borea
