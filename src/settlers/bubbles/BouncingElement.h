#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

namespace Engine {
class FieldValue;
}

namespace Borea {

/// A piece of interface that bounces in and out. It knows where it is heading, so a change of mind in mid-bounce holds.
/// In a template it is the path of its object, which starts inactive.
class BouncingElement {
public:
    BouncingElement() = default;
    explicit BouncingElement(Ref<SceneObject> object) : _object(std::move(object)) {}

    bool IsShown() const { return _isShown; }
    void SetActive(bool isShown) { SetActiveAsync(isShown).Forget(); }
    /// Ends with the bounce, or at once when nothing changes.
    Task<> SetActiveAsync(bool isShown);

private:
    Ref<SceneObject> _object;
    bool _isShown = false;
};

void ReadField(const FieldValue& value, BouncingElement& out);

}  // namespace Borea
