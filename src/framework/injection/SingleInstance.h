#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Tarnis {

/// For a component of which the application has one, kept across scenes.
template <class T>
class SingleInstance {
public:
    /// Unset until the component has woken.
    static Ref<T> Instance() { return Runtime::Current().Instance<Slot>().Live; }

protected:
    /// Call it on waking. A latecomer gets false, and its object is destroyed.
    static bool BecomeInstance(T& component) {
        Ref<T>& live = Runtime::Current().Instance<Slot>().Live;
        if (live && live.Get() != &component) {
            component.Owner().Destroy();
            return false;
        }
        live = component;
        component.Owner().KeepAcrossScenes();
        return true;
    }

private:
    struct Slot {
        Ref<T> Live;
    };
};

}  // namespace Tarnis
