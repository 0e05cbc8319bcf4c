#pragma once

#include <memory>
#include <unordered_map>

#include "base/Sequences.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

namespace Borea {

/// The targets of one kind that are in reach. Each change makes a new list, so one that was handed out stays as it
/// was, and the same list means the same targets.
template <class T>
class SensedList {
public:
    const List<Ref<T>>& Items() const { return _items; }

    /// Adds the target until it is removed or its object is disabled, and gives a group of subscriptions that end
    /// then. Null for a target whose id is there already.
    SubscriptionGroup* Add(const Ref<T>& target, SceneObject& object) {
        if (Any(_items, [&](const Ref<T>& held) { return held && held->Id() == target->Id(); })) return nullptr;
        _items = _items.With(target);
        SubscriptionGroup& links = _links[target];
        const auto remove = [this, target] { Remove(target); };
        links.Add(object.DisableListener().Subscribe(remove));
        links.Add(object.DestroyListener().Subscribe(remove));
        return &links;
    }

    void Remove(Ref<T> target) {
        if (!_links.contains(target)) return;
        _items = _items.Without([&](const Ref<T>& held) { return !held || held == target; });
        _links.erase(target);
        _removed.OnNext(target);
    }

    void Clear() {
        for (const Ref<T>& target : List<Ref<T>>(_items)) Remove(target);
    }

    /// Each target once it has left the list. It may be destroyed.
    Observable<Ref<T>> RemovedListener() const { return _removed; }

private:
    List<Ref<T>> _items = List<Ref<T>>::Empty();
    std::unordered_map<Ref<T>, SubscriptionGroup> _links;
    Subject<Ref<T>> _removed;
};

}  // namespace Borea
