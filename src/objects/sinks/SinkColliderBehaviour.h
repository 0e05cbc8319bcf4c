#pragma once

#include <optional>

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/objects/Sink.h"

namespace Engine {
class BoxCollider;
class RectTransform;
}  // namespace Engine

namespace Borea {

class SinkBehaviour;

/// The trigger box of a sink, on the same upright, unscaled object as that box.
class SinkColliderBehaviour final : public InjectContextBehaviour {
public:
    /// The height of a box that follows the panel, in canvas units.
    static constexpr float ColliderSizeZ = 300;

    void Describe(Fields& field) override;

    /// Unset until the first `Refresh`.
    const Ref<SinkBehaviour>& Sink() const { return _sink; }
    /// The ground that it covers while it can be entered; none while it is hidden.
    std::optional<Bounds> Area() const;
    /// True when the character enters, false when it leaves.
    Observable<bool> TriggerListener() const { return _onTriggerSubject; }

    /// Sizes the box by the record, or else by the view's panel, which it then follows as the panel is laid out anew.
    void Refresh(Ref<SinkBehaviour> sink, const Borea::Sink& record);

private:
    /// The box of a panel covers the ground that the panel is drawn on, as laid out now.
    void FollowThePanel();
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<BoxCollider> _collider;
    Ref<RectTransform> _root;
    bool _useCanvasSize = true;
    Vector2 _offset;
    /// The record gives the box its size, and the panel does not.
    bool _sizedByRecord = false;

    Ref<SinkBehaviour> _sink;
    Subject<bool> _onTriggerSubject;
};

}  // namespace Borea
