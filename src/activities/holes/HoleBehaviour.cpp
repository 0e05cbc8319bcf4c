/*
 * Runs one diggable hole and the three optional helpers that show its state. The hole passes its
 * store to each helper, and they subscribe to its record, to its completion signal or to both.
 * CompleteDig sends that signal, which starts the completion animation and, after a delay, the
 * reward overlay; the record in the world is only read here, never written. The hint over the hole
 * depends on the record, the character's presence in the collider and the shovel.
 */
#include "activities/holes/HoleBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/haptics/IHapticService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "presentation/haptics/GameHapticClips.h"
#include "ui/overlays/RewardOverlay.h"

namespace Borea {
namespace {

// The id is moved into the returned selector, which therefore stays valid after the caller's
// string is gone. It gives null when no record has this id, and callers have to allow for that.
auto RecordOf(std::string id) {
    return [id = std::move(id)](const World& world) -> Shared<Hole> {
        for (const auto& hole : world.Holes) {
            if (hole->Id == id) return hole;
        }
        return nullptr;
    };
}

}  // namespace

void HoleBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field.Optional("rewardOverlayBehaviour", _rewardOverlayBehaviour);
    field.Optional("statesBehaviour", _statesBehaviour);
    field.Optional("uiNearCharacterBehaviour", _uiNearCharacterBehaviour);
    field.Optional("completeVfx", _completeVfx);
    field("type", _type);
    field("id", _id);
}

void HoleBehaviour::OnInitialized() {
    const WorldStore store = AsStore();
    if (_rewardOverlayBehaviour) _rewardOverlayBehaviour->Initialize(*this, store);
    if (_statesBehaviour) _statesBehaviour->Initialize(*this, store);
    if (_uiNearCharacterBehaviour) _uiNearCharacterBehaviour->Initialize(*this, store);
}

Observable<Shared<Hole>> HoleBehaviour::HoleListener() const {
    return Observe(RecordOf(_id));
}

bool HoleBehaviour::Completed() const {
    // The state can be read only once the store is set, so an uninitialized hole reports that it
    // is not dug.
    if (!Initialized()) return false;
    const Shared<Hole> hole = RecordOf(_id)(*State());
    return hole && hole->Completed;
}

void HoleBehaviour::StartDig() {
    Haptic().Accumulate(Share(HurdleHitClip{"hurdle-hit-default", 0}));
}

void HoleBehaviour::CompleteDig() {
    // Subscribers receive the hole itself, from which the reward helper reads the type.
    _onCompleteSubject.OnNext(Ref(this));
    if (_completeVfx) _completeVfx->Play();
    Haptic().Accumulate(Share(HoleDugClip{"hole-dug-default", 0}));
}

void HoleStatesBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field("animator", _animator);
}

void HoleStatesBehaviour::Initialize(HoleBehaviour& hole, WorldStore store) {
    // The store is set before the subscriptions, so that a callback that comes at once finds the
    // component ready.
    StoreBehaviour::Initialize(std::move(store));
    hole.HoleListener().Subscribe(this, &HoleStatesBehaviour::RefreshVisual);
    hole.CompleteListener().Subscribe(this, &HoleStatesBehaviour::OnComplete);
}

void HoleStatesBehaviour::OnComplete() {
    _animator->SetTrigger(Complete);
    // Set for good: once the dig animation has been triggered, a record that turns completed must
    // not trigger the resting state over it.
    _isCompletePlaying = true;
}

void HoleStatesBehaviour::RefreshVisual(const Shared<Hole>& hole) {
    if (_isCompletePlaying || !hole) return;
    // Reached with a completed record only if no dig was signalled here, as for a hole that was
    // dug in an earlier session.
    if (hole->Completed) _animator->SetTrigger(Completed);
}

void HoleUiNearCharacterBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field("collider", _collider);
    field("view", _view);
}

void HoleUiNearCharacterBehaviour::OnInitialized() {
    _isCharacterInsideCollider = false;
    _view->SetActive(false);
}

void HoleUiNearCharacterBehaviour::Initialize(HoleBehaviour& hole, WorldStore store) {
    StoreBehaviour::Initialize(std::move(store));
    hole.HoleListener().Subscribe(this, [this](const Shared<Hole>& record) {
        // The latest record is kept because the collider callbacks refresh the hint too and bring
        // no record of their own.
        _hole = record;
        RefreshVisual();
    });
    _collider->TriggerEnterListener().Subscribe(this, &HoleUiNearCharacterBehaviour::OnColliderEnter);
    _collider->TriggerExitListener().Subscribe(this, &HoleUiNearCharacterBehaviour::OnColliderExit);
    RefreshVisual();
}

void HoleUiNearCharacterBehaviour::OnColliderEnter(const Ref<Collider>& other) {
    // Other bodies may cross the collider as well; only one tagged "Character" may change the
    // flag, here and on exit.
    if (!other || other->Owner().Tag() != "Character") return;
    _isCharacterInsideCollider = true;
    RefreshVisual();
}

void HoleUiNearCharacterBehaviour::OnColliderExit(const Ref<Collider>& other) {
    if (!other || other->Owner().Tag() != "Character") return;
    _isCharacterInsideCollider = false;
    RefreshVisual();
}

void HoleUiNearCharacterBehaviour::RefreshVisual() {
    // Without a store there is no world, which counts as having no shovel and keeps the hint
    // hidden.
    const Shared<World> world = Initialized() ? State() : nullptr;
    const bool hasShovel = world && world->Character && world->Character->HasTool(ToolType::DigShovel);
    const bool shown = _hole && !_hole->Completed && _isCharacterInsideCollider && hasShovel;
    // Each bounce starts only when the view's active state differs from the wanted one, so
    // repeated refreshes with the same result do not restart it.
    if (shown && !_view->ActiveSelf()) ShowBounce(_view);
    if (!shown && _view->ActiveSelf()) HideBounce(_view);
}

void HoleRewardOverlayBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field.Optional("showDelay", _showDelay);
}

void HoleRewardOverlayBehaviour::Initialize(HoleBehaviour& hole, WorldStore store) {
    StoreBehaviour::Initialize(std::move(store));
    // The task is not awaited, so the signal's sender goes on while the delay runs.
    hole.CompleteListener().Subscribe(this,
                                      [this](const Ref<HoleBehaviour>& dug) { OnComplete(dug->Type()).Forget(); });
}

// The type is taken by value because the coroutine still needs it after the delay, when the
// caller's temporary is gone.
Task<> HoleRewardOverlayBehaviour::OnComplete(std::string type) {
    // The wait is tied to the component's destroy token, so that the overlay does not outlast its
    // hole.
    co_await Delay(_showDelay, DestroyToken());
    const Shared<ParamsWrapper> params = Params().Current<ParamsWrapper>();
    if (!params->Holes) co_return;
    for (const auto& value : params->Holes->Values) {
        if (value->Type != type) continue;
        if (value->Reward) co_await Ui().OpenOverlayAsync<RewardOverlay>({value->Reward, true}, OpenType::Stack, true);
        // The first entry of the matching type settles it: if that one has no reward, no overlay
        // opens and later entries are not tried.
        co_return;
    }
}

}  // namespace Borea
