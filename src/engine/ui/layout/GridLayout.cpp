/*
 * Places members by index, one axis per Arrange call. ColumnsFor serves both placing and
 * measuring, so the two agree on the rows. With automatic columns the vertical result depends on
 * the horizontal room, which must be settled first.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/Fields.h"

namespace Engine {

void GridLayout::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("cell", _cell);
    field("spacing", _spacing);
    field("columns", _columns);
}

void GridLayout::SetCellSize(Vector2 size) {
    if (std::exchange(_cell, size) != size) InvalidateLayout();
}

void GridLayout::SetColumns(int columns) {
    if (std::exchange(_columns, columns) != columns) InvalidateLayout();
}

void GridLayout::Arrange(LayoutAxis axis) {
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsFor(count);
    const float whole = ContentExtent(axis);
    const bool horizontal = axis == LayoutAxis::Horizontal;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row is measured by its own cells: 7 members in 3 columns leave 7 - 2 * 3 =
        // 1.
        const float extent = horizontal ? ExtentOf(std::min(columns, count - row * columns), axis) : whole;
        const float offset = (horizontal ? i % columns : row) * Along(_cell + _spacing, axis);
        Place(*members[i], axis, StartOf(extent, axis) + offset, Along(_cell, axis));
    }
}

float GridLayout::ContentExtent(LayoutAxis axis) const {
    const int count = static_cast<int>(Members().size());
    const int columns = ColumnsFor(count);
    return ExtentOf(axis == LayoutAxis::Horizontal ? std::min(columns, count) : (count + columns - 1) / columns, axis);
}

int GridLayout::ColumnsFor(int members) const {
    if (_columns > 0) return _columns;
    // A width that follows the content sets no limit, so all share one row; at least 1 keeps the
    // divisions by columns valid when empty.
    if (FitsContent(LayoutAxis::Horizontal)) return std::max(members, 1);
    constexpr float Tolerance = 0.01f;
    // The last cell needs no spacing after it, so one is added to the room: 500 wide with cells of
    // 160 and spacing 10 gives 510 / 170 = 3.
    return std::clamp(FloorToInt((Room(LayoutAxis::Horizontal) + _spacing.X + Tolerance) / (_cell.X + _spacing.X)), 1,
                      std::max(members, 1));
}

float GridLayout::ExtentOf(int cells, LayoutAxis axis) const {
    return cells == 0 ? 0 : cells * Along(_cell, axis) + (cells - 1) * Along(_spacing, axis);
}

}  // namespace Engine
