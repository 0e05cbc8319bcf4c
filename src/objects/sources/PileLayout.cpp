/*
 * Turns an item's index in a pile into its place on the grid, filling a row, then a layer, then
 * the next layer up.
 */
#include "objects/sources/PileLayout.h"

#include "engine/scene/Fields.h"

namespace Borea {

using namespace Base;

void PileLayout::Describe(Engine::Fields& field) {
    field("columns", Columns);
    field("rows", Rows);
    field("itemsSize", ItemsSize);
    field("padding", Padding);
    field("spacing", Spacing);
    // ItemPosition divides by both numbers.
    if (Columns < 1 || Rows < 1) throw ContentError("a pile needs at least one column and one row");
}

Vector3 PileLayout::ItemPosition(int index, Quaternion pileRotation) const {
    const Vector3 turned = pileRotation * ItemsSize;
    // A turn can make a side negative, so the larger of both signs gives its length.
    const Vector3 pitch = Max(turned, -turned) + Spacing;
    const int column = index % Columns;
    // With 2 columns and 2 rows, index 7 gives column 1, row 1 and layer 1.
    const int row = index % LayerSize() / Columns;
    const int layer = index / LayerSize();
    return Padding + pitch * Vector3{static_cast<float>(column), static_cast<float>(layer), static_cast<float>(row)};
}

}  // namespace Borea
