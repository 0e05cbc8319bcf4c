#pragma once

#include "objects/triggers/TriggerBehaviour.h"

namespace Borea {

/// The ring at one end of a ladder.
class LadderTriggerBehaviour final : public TriggerBehaviour {
public:
    void Describe(Fields& field) override;

    /// Where one stands at this end.
    const Ref<SceneObject>& Target() const { return _target; }

private:
    Ref<SceneObject> _target;
};

}  // namespace Borea
