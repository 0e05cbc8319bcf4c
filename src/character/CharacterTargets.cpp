/*
 * Decides what the character does from what it senses: each handler takes a report of targets,
 * picks an activity, shows the matching tool and turns the figure. The usual path is to leave
 * digging, enter the new state, then set the pose and the tool, and that order matters because
 * EnterState clears poses and StopDigging looks at the state being left. While _busy is set the
 * handlers still store the reported targets but start no activity. Turns share one tween, so the
 * latest heading wins.
 */
#include "base/Sequences.h"
#include "character/CharacterAnimationBehaviour.h"
#include "character/CharacterBehaviour.h"
#include "character/CharacterRules.h"
#include "character/movement/CharacterClimbingBehaviour.h"
#include "character/sensing/CharacterPhysicsBehaviour.h"
#include "character/sensing/Targets.h"
#include "character/tools/CharacterBowBehaviour.h"
#include "character/tools/CharacterDigShovelBehaviour.h"
#include "character/tools/CharacterPickaxeBehaviour.h"
#include "character/tools/CharacterShovelBehaviour.h"
#include "character/tools/CharacterSickleBehaviour.h"
#include "engine/tween/Tweens.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/TutorialStepType.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdleBehaviour.h"

namespace Borea {
namespace {

/// Seconds until the tools are put away: once the targets are gone, and after a blow that cannot work.
constexpr float ToolHideDelay = 0.25f;
constexpr float ToolWaitDelay = 0.5f;

MovementType MovementOf(CharacterState state) {
    switch (state) {
        case CharacterState::Idle: return MovementType::Run;
        case CharacterState::Freezing: return MovementType::Freezing;
        case CharacterState::Shooting: return MovementType::Shooting;
        // Shovelling, picking, digging and climbing share the walking pace.
        default: return MovementType::Walk;
    }
}

/// A key for ordering targets by how far they are from the point.
auto DistanceFrom(Vector3 point) {
    return [point](const auto& target) { return Distance(point, target->Parent()->Position()); };
}

}  // namespace

void CharacterBehaviour::OnDefaultHandler() {
    if (_busy) return;
    // Cold applies at home and away from the bonfire; elsewhere the idle state is entered.
    const bool isFrozen = !_physics->NearBonfire().Value() && CharacterRules::IsAtHome(*State());
    EnterState(isFrozen ? CharacterState::Freezing : CharacterState::Idle);
    // The shovel and the bow are told to go at once, ahead of the delayed call that covers all
    // hand tools.
    _shovel->SetActive(false, 0);
    _bow->SetActive(false, 0);
    DisableTools(ToolHideDelay);
    // Ends a turn towards a target that is no longer there.
    _rotateTween.Kill();
}

void CharacterBehaviour::OnObstaclesTriggered() {
    if (TryStartShoveling()) Report(TutorialStepType::FirstMoveWithShovel);
}

bool CharacterBehaviour::TryStartShoveling() {
    if (_busy || _currentState == CharacterState::Shoveling) return false;
    // Must come before EnterState: it acts while the state is still Digging, and afterwards it
    // would return early and leave the dig pose on.
    StopDigging();
    EnterState(CharacterState::Shoveling);
    ActivateTool(ToolType::Shovel, 0);
    _rotateTween.Kill();
    return true;
}

void CharacterBehaviour::OnHurdlesTriggered(const Hurdles& hurdles) {
    // Stored even when busy, so that blows and turns work with the latest report.
    _currentHurdles.SetValue(hurdles);
    // An empty report also ends here, which is what makes hurdles[0] below valid.
    if (!Any(hurdles, &HurdleBehaviour::ActiveTarget)) {
        OnDefaultHandler();
        // Follows OnDefaultHandler because that kills the running turn; the other way round this
        // one would be lost.
        return LookAtToHurdle(LookAtDuration);
    }
    // Too soon after the last start of picking nothing changes, and a later report has to begin
    // it.
    if (_busy || _currentState == CharacterState::Picking || !_animation->IsPickingAnimationAvailable()) return;

    // Blocked means that not one of the hurdles can be worked. The character then plays the
    // stopped blow instead of the picking loop.
    const bool isBlocked = !Any(hurdles, &HurdleBehaviour::Available);
    const auto value = CharacterRules::FindHurdleValue(*CharacterRules::ParamsOf(*this), hurdles[0]->Type());
    StopDigging();
    // Clears both picking flags, so the two setters below have to come after it.
    EnterState(CharacterState::Picking);
    _animation->SetPicking(!isBlocked);
    _animation->SetPickingStop(isBlocked);
    _pickaxe->SetType(hurdles[0]->Type());
    // A type without a configured value shows no tool.
    ActivateTool(value ? value->ToolType : ToolType::None, 0);
    // The tool just shown is put away again 0.5 s later, since the blow cannot work.
    if (isBlocked) DisableTools(ToolWaitDelay);
}

void CharacterBehaviour::OnEnemiesTriggered(const Enemies& enemies) {
    const bool isShooting = _currentState == CharacterState::Shooting;
    // Stored before _nearEnemy is set, because RenderNearEnemy walks this list to mark the near
    // one.
    _currentEnemies = enemies;
    // The near enemy is kept as long as it is still reported, even if another comes closer. When
    // it has gone, the nearest takes its place if the character is already shooting. So a first
    // report from Idle picks nobody and just enters Shooting, and the next report picks the
    // target.
    if (!Contains(enemies, _nearEnemy.Value())) {
        _nearEnemy.SetValue(isShooting ? MinBy(enemies, DistanceFrom(Owner().Position())) : nullptr);
    }
    _animation->SetShooting(static_cast<bool>(_nearEnemy.Value()));
    if (State()->Character->HasTool(ToolType::Bow)) {
        for (const Ref<IEnemyTarget>& enemy : enemies) enemy->SetTarget(true);
    }
    if (_busy || isShooting) return;

    StopDigging();
    EnterState(CharacterState::Shooting);
    ActivateTool(ToolType::Bow, 0);
}

void CharacterBehaviour::OnHolesTriggered(const Holes& holes) {
    _currentHoles = holes;
    if (_busy || _currentState == CharacterState::Digging) return;
    const auto undug =
        Filter(holes, [this](const Ref<IHoleTarget>& hole) { return static_cast<bool>(FindUndugHole(hole)); });
    const Ref<IHoleTarget> target = MinBy(undug, DistanceFrom(Owner().Position()));
    // No undug hole in the report, or an empty report, leaves the present activity as it is.
    if (!target) return;

    TurnTo(*target->Parent(), LookAtDuration);
    EnterState(CharacterState::Digging);
    // EnterState does not touch the dig pose, so it is started here.
    _animation->SetDigging(true);
    const auto value = CharacterRules::FindHoleValue(*CharacterRules::ParamsOf(*this), holes[0]->Type());
    ActivateTool(value ? value->ToolType : ToolType::None, 0);
    target->StartDig();
}

// Takes the context by value so that it outlives the wait. The state stays Climbing after the
// climb until another handler enters a new one.
Task<> CharacterBehaviour::OnLadderClimb(LadderContext context) {
    if (_currentState == CharacterState::Climbing) co_return;
    _busy = true;
    // Releases the character however the coroutine ends, an exception included; otherwise the
    // joystick would stay locked.
    const Finally release([this] { _busy = false; });
    _rotateTween.Kill();
    EnterState(CharacterState::Climbing);
    // Called directly, since StopDigging would do nothing once the state is Climbing.
    _animation->SetDigging(false);
    DisableTools(0);
    co_await _climbing->RenderAsync(context);
}

// Picking poses are dropped for every state, so a caller that picks sets its own afterwards. The
// dig pose is left to StopDigging and the climb.
void CharacterBehaviour::EnterState(CharacterState state) {
    _currentState = state;
    _currentMovementType = MovementOf(state);
    _animation->SetShovelling(state == CharacterState::Shoveling);
    _animation->SetFreeze(state == CharacterState::Freezing);
    _animation->SetPicking(false);
    _animation->SetPickingStop(false);
    // OnEnemiesTriggered sets this pose before it enters Shooting, so it is spared here.
    if (state != CharacterState::Shooting) _animation->SetShooting(false);
}

void CharacterBehaviour::StopDigging() {
    if (_currentState != CharacterState::Digging) return;
    _digShovel->SetActive(false, 0);
    _animation->SetDigging(false);
}

// Each hand tool gets a call, so one at most is shown; None matches none of them and hides all.
void CharacterBehaviour::ActivateTool(ToolType tool, float delay) {
    _pickaxe->SetActive(tool == ToolType::Pickaxe, delay);
    _sickle->SetActive(tool == ToolType::Sickle, delay);
    _digShovel->SetActive(tool == ToolType::DigShovel, delay);
    _shovel->SetActive(tool == ToolType::Shovel, delay);
    _bow->SetActive(tool == ToolType::Bow, delay);
}

void CharacterBehaviour::RenderNearEnemy(const Ref<IEnemyTarget>& nearEnemy) {
    // With no near enemy the marks of the listed enemies are cleared.
    for (const Ref<IEnemyTarget>& enemy : _currentEnemies) enemy->SetNear(enemy == nearEnemy);
    LookAtToEnemy(LookAtFastDuration);
}

void CharacterBehaviour::LookAtToEnemy(float duration) {
    if (const Ref<IEnemyTarget> enemy = _nearEnemy.Value(); enemy && !_busy) TurnTo(*enemy->Parent(), duration);
}

void CharacterBehaviour::LookAtToHurdle(float duration) {
    if (_busy) return;
    const auto distance = DistanceFrom(Owner().Position());
    const auto target = MinBy(CurrentHurdles(), [&](const Ref<HurdleBehaviour>& hurdle) {
        // Pairs compare the flag first and false sorts before true, so a workable hurdle wins over
        // a closer blocked one: (false, 3) comes before (true, 1). Distance decides among equals.
        return std::pair(!hurdle->Available(), distance(hurdle));
    });
    if (target) TurnTo(target->Owner(), duration);
}

void CharacterBehaviour::TurnTo(const SceneObject& target, float duration) {
    // Ends the earlier turn, so that two tweens do not pull the rotation in different directions.
    _rotateTween.Kill();
    _rotateTween = Tweens::LookAtLevel(Owner(), target.Position(), duration);
}

std::vector<Ref<HurdleBehaviour>> CharacterBehaviour::CurrentHurdles() const {
    // Hurdles can vanish or be switched off between two reports, so the stored list is filtered
    // each time it is used.
    return Filter(_currentHurdles.Value(),
                  [](const Ref<HurdleBehaviour>& hurdle) { return hurdle && hurdle->Owner().ActiveInHierarchy(); });
}

Shared<Hole> CharacterBehaviour::FindUndugHole(const Ref<IHoleTarget>& hole) const {
    const Shared<Hole> record = hole ? FirstOrDefault(State()->Holes, Where(&Hole::Id, hole->Id())) : nullptr;
    return record && !record->Completed ? record : nullptr;
}

}  // namespace Borea
