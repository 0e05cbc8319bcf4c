#include "objects/sinks/SinkColliderBehaviour.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"
#include "objects/Tags.h"
#include "objects/sinks/SinkBehaviour.h"

namespace Borea {

void SinkColliderBehaviour::Describe(Fields& field) {
    field("collider", _collider);
    field("useCanvasSize", _useCanvasSize);
    field("offset", _offset);
    _useCanvasSize ? field("root", _root) : field.Optional("root", _root);
}

std::optional<Bounds> SinkColliderBehaviour::Area() const {
    return _collider ? _collider->Bounds() : std::nullopt;
}

void SinkColliderBehaviour::Refresh(Ref<SinkBehaviour> sink, const Borea::Sink& record) {
    _sink = std::move(sink);
    _sizedByRecord = record.Size.has_value();
    if (_sizedByRecord) {
        _collider->SetSize(AsVector3(*record.Size));
    } else {
        FollowThePanel();
    }
}

void SinkColliderBehaviour::FollowThePanel() {
    if (!_useCanvasSize || _sizedByRecord || !_root) return;
    // The panel lies flat and swells and shrinks, so it is measured in the units of the canvas that holds it, at the
    // size it is laid out to rather than the size it pops to; its cells come and go, so it is measured as it is now.
    const float metresPerUnit = _root->Owner().Parent()->WorldScale().X;
    const Vector2 size = _root->Size() + _offset * 2;
    const Vector3 box = Vector3{size.X, ColliderSizeZ, size.Y} * metresPerUnit;
    if (_collider->Size() != box) _collider->SetSize(box);
}

void SinkColliderBehaviour::LateUpdate() {
    if (_sink) FollowThePanel();
}

void SinkColliderBehaviour::OnTriggerEnter(Collider& other) {
    if (other.Tag() == ObjectTags::Character) _onTriggerSubject.OnNext(true);
}

void SinkColliderBehaviour::OnTriggerExit(Collider& other) {
    if (other.Tag() == ObjectTags::Character) _onTriggerSubject.OnNext(false);
}

}  // namespace Borea
