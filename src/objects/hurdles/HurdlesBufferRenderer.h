#pragma once

#include <list>
#include <map>
#include <string>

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
        SubscriptionGroup Subscriptions;
        /// Whether the camera looked at it in this frame.
        bool Seen = false;
    };

    void LateUpdate() override;

    Ref<Camera> RenderCamera() const;
    bool IsComplete(const HurdlePlaceholder& placeholder) const;
    ObjectPool& PoolOf(const HurdlePlaceholder& placeholder);
    void Show(Slot& slot);
    void Release(Slot& slot, bool withDelay);

    /// Set to cull by another camera than the main one.
    Ref<Camera> _renderCamera;
    Service<ICutscenesService> _cutscenesService;

    WorldStore _worldImpl;
    /// The part of the viewport in which a placeholder counts as seen.
    Rect _offsets;
    std::list<Slot> _slots;
    /// By the template's path.
    std::map<std::string, ObjectPool> _hurdlesPools;
};

}  // namespace Borea
