#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "model/common/Kinds.h"
#include "presentation/render/DefaultProgressObject.h"
#include "presentation/render/FloorIndex.h"

namespace Borea {

/// A component that the camera and the pointers can find.
class IRenderObject {
public:
    virtual ~IRenderObject() = default;

    virtual std::string Id() const = 0;
    virtual Borea::ObjectType ObjectType() const = 0;
    /// The object that stands for it, usually its own. The camera looks at a direct child tagged "Focus", if any.
    virtual Ref<SceneObject> Parent() const = 0;

    /// A new one at each call.
    virtual std::shared_ptr<IProgressObject> ProgressObject() const {
        return std::make_shared<DefaultProgressObject>(Id(), 0);
    }
};

using RenderObjects = std::vector<Ref<IRenderObject>>;

/// A building, which may have several floors.
class IRenderBuilding : public IRenderObject {
public:
    virtual std::vector<FloorIndex> Floors() const = 0;
};

/// A hurdle, which may stand indoors.
class IRenderHurdle : public IRenderObject {
public:
    /// Empty in the open.
    virtual std::string BuildingId() const = 0;
};

/// Something that bars a way until it is cleared.
class IRenderBlocker : public IRenderObject {
public:
    virtual std::string Type() const = 0;
    virtual bool Unblocked() const = 0;
};

}  // namespace Borea
