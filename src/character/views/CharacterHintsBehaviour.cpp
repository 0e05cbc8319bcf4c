/*
 * Lends pooled views to targets, with one pool for each kind of hint. Both render methods start
 * the same coroutine and do not wait for it, so several hints can be up at once.
 */
#include "character/views/CharacterHintsBehaviour.h"

#include "character/views/LevelToolView.h"
#include "character/views/LockHintView.h"
#include "engine/scene/Fields.h"

namespace Borea {

void CharacterHintsBehaviour::Describe(Fields& field) {
    field("levelHint", _levelHint);
    field("lockHint", _lockHint);
}

void CharacterHintsBehaviour::OnInjectComplete() {
    _levelHints = ObjectPool(_levelHint, Owner());
    _lockHints = ObjectPool(_lockHint, Owner());
}

// The target and the arguments are taken by value, because the coroutine runs on after the
// caller's references may have ended.
template <class View, class... Arguments>
Task<> CharacterHintsBehaviour::ShowAsync(ObjectPool* pool, Ref<SceneObject> target, Arguments... arguments) {
    const Ref<SceneObject> object = pool->Get();
    // A reused view may still carry the scale that its last target left it with.
    object->SetLocalScale(Vector3::One);
    object->SetPosition(target->Position());
    object->SetParent(target);

    const Ref<View> view = object->GetComponent<View>();
    view->Render(arguments...);
    // If the target goes meanwhile it takes the view along, and this wait is cancelled.
    co_await view->HideAsync();
    // A cancelled wait never gets here, so a view that went with its target is not put back.
    pool->Release(object);
}

void CharacterHintsBehaviour::RenderLevelHint(ToolType type, int level, const Ref<SceneObject>& target) {
    ShowAsync<LevelToolView>(&_levelHints, target, type, level).Forget();
}

void CharacterHintsBehaviour::RenderLockHint(const Ref<SceneObject>& target) {
    ShowAsync<LockHintView>(&_lockHints, target).Forget();
}

}  // namespace Borea
