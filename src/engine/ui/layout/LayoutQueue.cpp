/*
 * Gathers the roots of changed layouts and rebuilds each as a whole. Mark climbs to the outermost
 * group that places the rectangle, so changes to several members of one layout share a single
 * entry. Flush takes the roots in the order they came and handles width before height, measuring
 * from the leaves up and then arranging from the root down.
 */
#include "engine/ui/layout/LayoutQueue.h"

#include "engine/scene/Application.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

LayoutGroup* GroupOn(const SceneObject* object) {
    LayoutGroup* group = object ? object->GetComponent<LayoutGroup>().Get() : nullptr;
    return group && group->Enabled() ? group : nullptr;
}

// Members come first, since a group's own measure adds up the sizes that they have by then.
void MeasureUpwards(SceneObject& object, LayoutAxis axis) {
    if (const LayoutGroup* group = GroupOn(&object)) {
        for (const RectTransform* member : group->Members()) MeasureUpwards(member->Owner(), axis);
    }
    for (const Ref<Widget>& widget : object.GetComponents<Widget>()) {
        if (widget->Enabled() && widget->FitsContent(axis)) widget->Measure(axis);
    }
}

// Parents come first here: a nested group divides the room that its parent has just given it.
void ArrangeDownwards(SceneObject& object, LayoutAxis axis) {
    LayoutGroup* group = GroupOn(&object);
    if (!group) return;
    group->Arrange(axis);
    for (const RectTransform* member : group->Members()) ArrangeDownwards(member->Owner(), axis);
}

}  // namespace

LayoutQueue& LayoutQueue::Current() {
    return App().Instance<LayoutQueue>();
}

void LayoutQueue::Mark(RectTransform& rectangle) {
    const SceneObject& object = rectangle.Owner();
    if (!object.ActiveInHierarchy()) return;
    // The climb ends at a free rectangle or at a parent without an enabled group, since nothing
    // above then places it.
    if (const LayoutGroup* group = GroupOn(object.Parent().Get()); group && !rectangle._free) {
        Mark(group->Rectangle());
    } else if (!std::exchange(rectangle._queued, true)) {
        _pending.emplace_back(rectangle);
    }
}

void LayoutQueue::Flush() {
    // Another root marked during a rebuild joins the end of the queue and is laid out in this same
    // call.
    while (!_pending.empty()) {
        RectTransform* root = _pending.front().Get();
        _pending.pop_front();
        if (!root) continue;
        // It counts as queued meanwhile, so its own changes do not queue it again.
        const Finally done{[root] { root->_queued = false; }};
        // Heights may depend on final widths, as with wrapped text, so the horizontal axis is
        // finished before the vertical one begins.
        for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
            MeasureUpwards(root->Owner(), axis);
            ArrangeDownwards(root->Owner(), axis);
        }
        ++_rebuildCount;
    }
}

}  // namespace Engine
