/*
 * Blends the four grid heights around a place, along x in two rows and then between the rows. The
 * grid needs at least one column and one row for its clamps to hold.
 */
#include "engine/render/HeightField.h"

#include <algorithm>

namespace Engine {

using namespace Base;

size_t HeightField::IndexOf(int column, int row) const {
    return static_cast<size_t>(std::clamp(row, 0, Rows - 1)) * Columns + std::clamp(column, 0, Columns - 1);
}

float HeightField::At(Vector2 place) const {
    const Vector2 cell = (place - Origin) / Spacing;
    const int column = std::clamp(FloorToInt(cell.X), 0, Columns - 1);
    const int row = std::clamp(FloorToInt(cell.Y), 0, Rows - 1);
    // At cell.X 2.25 this lies a quarter of the way from column 2 to column 3.
    const auto along = [&](int atRow) {
        return Lerp(Heights[IndexOf(column, atRow)], Heights[IndexOf(column + 1, atRow)], cell.X - column);
    };
    return Lerp(along(row), along(row + 1), cell.Y - row);
}

}  // namespace Engine
