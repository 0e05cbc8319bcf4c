#pragma once

#include "objects/triggers/TriggerBehaviour.h"

namespace Borea {

/// The place for getting into a transport, or out of it.
class TransportTriggerBehaviour final : public TriggerBehaviour {
public:
    void Describe(Fields& field) override;

    Observable<TransportType> ActionListener() const { return _onActionSubject; }
    const Ref<SceneObject>& Target() const { return _target; }

private:
    void OnInjectComplete() override;

    TransportType _type = TransportType::None;
    Ref<SceneObject> _target;
    Subject<TransportType> _onActionSubject;
};

}  // namespace Borea
