#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class SphereCollider;
}

namespace Borea {

class EnemyBehaviour;

/// Notices the character coming near a wolf. The sphere is on only for a kind that detects, at its radius.
class EnemyPhysicsBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Each time the character enters the sphere.
    Observable<> DetectListener() const { return _onDetectSubject; }

private:
    void OnInjectComplete() override;

    Ref<Engine::SphereCollider> _detectCollider;
    Ref<EnemyBehaviour> _behaviour;
    Subject<> _onDetectSubject;
};

}  // namespace Borea
