#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"

namespace Borea {

/// A place where a settler stands at a building, facing as its object does.
class BuildingNpcPositionBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    int Weight() const { return _weight; }
    Point3 Position() const { return AsPoint3(Owner().Position()); }
    Quat Rotation() const { return AsQuat(Owner().Rotation()); }

private:
    int _weight = 0;
};

}  // namespace Borea
