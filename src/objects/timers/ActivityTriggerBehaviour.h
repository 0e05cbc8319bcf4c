#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Borea {

/// Tells whether the character is near something. Its own object carries the trigger.
class ActivityTriggerBehaviour final : public Component {
public:
    bool HasCharacter() const { return _hasCharacter; }

    /// True as the character enters, false as it leaves.
    Observable<bool> TriggeredListener() const { return _onTriggeredSubject; }

private:
    void OnTriggerEnter(Collider& other) override { Report(other, true); }
    void OnTriggerExit(Collider& other) override { Report(other, false); }
    void Report(const Collider& other, bool isInside);

    bool _hasCharacter = false;
    Subject<bool> _onTriggeredSubject;
};

}  // namespace Borea
