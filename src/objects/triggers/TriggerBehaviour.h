#pragma once

#include <string>

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "objects/RenderableBehaviour.h"

namespace Engine {
class Graphic;
class Image;
}  // namespace Engine

namespace Borea {

/// A ring on the ground that fills while the character or the boat is inside, and fires once for each stay.
class TriggerBehaviour : public RenderableBehaviour<InjectContextBehaviour, ObjectType::Trigger> {
public:
    void Describe(Fields& field) override;

    std::string Id() const override { return _id; }
    /// The ring is full.
    Observable<> InsideListener() const { return _onInsideSubject; }
    /// The object of the collider that is inside, if any.
    const Ref<SceneObject>& Character() const { return _character; }

    /// False empties the ring, which then waits for the next entry.
    void SetInside(bool inside);
    /// Changes the look only: a locked ring still fills and fires.
    void SetLock(bool lock);

protected:
    TriggerBehaviour() = default;

    /// A subclass calls this first.
    void OnInjectComplete() override;
    void OnDisable() override;
    bool IsInside() const { return _isInside; }

private:
    void LateUpdate() override;
    void OnPassage(const Collider& other, bool entered);

    std::string _id;
    Ref<SceneObject> _root;
    Ref<Collider> _collider;
    Ref<Graphic> _iconImage;
    Ref<Graphic> _bgImage;
    Ref<Graphic> _lineImage;
    Ref<Image> _progressImage;

    bool _isInside = false;
    /// It has fired for this stay.
    bool _isStay = false;
    /// Seconds inside so far, and seconds needed.
    float _insideTime = 0;
    float _insideTarget = 0;
    Ref<SceneObject> _character;
    Subject<> _onInsideSubject;
};

}  // namespace Borea
