#pragma once

#include "base/Subject.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/Model.h"

namespace Borea {

class LadderTriggerBehaviour;

/// One climb: along the ladder from `Origin` to `Target`, then off it to `EndPoint`.
struct LadderContext {
    Ref<SceneObject> Root;
    Ref<SceneObject> EndPoint;
    Ref<SceneObject> Origin;
    Ref<SceneObject> Target;
};

/// A ladder with a ring at each end. Its own object carries the trigger area around both.
class LadderBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<LadderContext> ActionListener() const { return _onActionSubject; }

    /// The ring at the foot, which takes one up, and the ring at the top, which takes one down.
    const Ref<LadderTriggerBehaviour>& ToUpTrigger() const { return _toUpTrigger; }
    const Ref<LadderTriggerBehaviour>& ToDownTrigger() const { return _toDownTrigger; }

private:
    void OnInjectComplete() override;
    void OnTriggerExit(Collider& other) override;
    void Climb(const LadderContext& context);

    Ref<SceneObject> _downPoint;
    Ref<SceneObject> _upPoint;
    /// At the foot and at the top.
    Ref<LadderTriggerBehaviour> _toUpTrigger;
    Ref<LadderTriggerBehaviour> _toDownTrigger;
    Subject<LadderContext> _onActionSubject;
};

}  // namespace Borea
