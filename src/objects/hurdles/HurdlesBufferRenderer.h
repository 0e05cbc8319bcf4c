#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ObjectPool.h"
#include "objects/hurdles/HurdlesRenderer.h"

namespace Engine {
class Camera;
}

namespace Borea {

class ICutscenesService;

/// For a world of placeholders, which lie below it. Only those in or near the view get a hurdle object, from a pool.
class HurdlesBufferRenderer final : public HurdlesRenderer {
public:
    void Describe(Fields& field) override;
    void Initialize(WorldStore worldImpl) override;

private:
    /// A placeholder, with the hurdle that shows it now, if any.
    struct Slot {
        Ref<HurdlePlaceholder> Placeholder;
        Ref<HurdleBehaviour> Shown;
        /// The pool the shown hurdle came from.
        ObjectPool* Pool = nullptr;
        SubscriptionGroup Subscriptions;
        /// Its entry in `_spots`.
        size_t Spot = 0;
    };

    /// Where a slot's placeholder stands and whether it is shown, side by side with the others, so that a frame looks
    /// at thousands of them without touching their objects.
    struct Spot {
        Vector3 Place;
        Slot* Of;
        bool IsShown = false;
    };

    void LateUpdate() override;

    Ref<Camera> RenderCamera() const;
    bool IsComplete(const HurdlePlaceholder& placeholder) const;
    ObjectPool& PoolOf(const HurdlePlaceholder& placeholder);
    void Show(Slot& slot);
    void Release(Slot& slot, bool withDelay);
    /// Reads a few placeholders' places afresh each frame, and forgets those that are gone.
    void RefreshSomeSpots();
    void Forget(Slot& slot);

    /// Set to cull by another camera than the main one.
    Ref<Camera> _renderCamera;
    Service<ICutscenesService> _cutscenesService;

    WorldStore _worldImpl;
    /// The part of the viewport in which a placeholder counts as seen.
    Rect _offsets;
    std::list<Slot> _slots;
    std::vector<Spot> _spots;
    /// Where `RefreshSomeSpots` goes on.
    size_t _nextRefreshed = 0;
    std::vector<Slot*> _leaving, _entering;
    /// By the template's path.
    std::map<std::string, ObjectPool> _hurdlesPools;
};

}  // namespace Borea
