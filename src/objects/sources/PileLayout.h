#pragma once

#include "base/Math.h"

namespace Engine {
class Fields;
}

namespace Borea {

/// The grid on which a pile's items lie: columns along x, rows along z, and layers upwards.
struct PileLayout {
    int Columns = 2;
    int Rows = 2;
    Base::Vector3 ItemsSize{0.5f, 0.5f, 0.5f};
    Base::Vector3 Padding;
    Base::Vector3 Spacing{0.1f, 0.1f, 0.1f};

    void Describe(Engine::Fields& field);

    int LayerSize() const { return Columns * Rows; }
    Base::Vector3 ItemPosition(int index, Base::Quaternion pileRotation) const;
};

}  // namespace Borea
