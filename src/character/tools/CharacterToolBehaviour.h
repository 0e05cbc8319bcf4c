#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

/// A hand tool, which is taken out and put away. Its own object stays active; its root is what shows.
class CharacterToolBehaviour : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Switches it after that many seconds. A request for what was last asked for does nothing; any other replaces
    /// the one that is pending.
    void SetActive(bool isActive, float delay);

protected:
    /// The request has changed, though it may take effect later.
    virtual void OnRequested(bool) {}
    /// The root has been switched.
    virtual void OnSwitched(bool) {}

    Ref<SceneObject> _rootObject;

private:
    void Switch();

    bool _isActive = false;
    Subscription _pendingSwitch;
};

}  // namespace Borea
