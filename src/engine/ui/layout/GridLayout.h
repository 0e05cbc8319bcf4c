#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Members in cells of one size, row by row. A last row that is not full is aligned like the whole.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& field) override;

    Vector2 CellSize() const { return _cell; }
    void SetCellSize(Vector2 size);
    /// 0 puts as many into a row as there is room for.
    void SetColumns(int columns);

    void Arrange(LayoutAxis axis) override;

private:
    float ContentExtent(LayoutAxis axis) const override;
    int ColumnsFor(int members) const;
    float ExtentOf(int cells, LayoutAxis axis) const;

    Vector2 _cell{160, 160};
    Vector2 _spacing;
    int _columns = 0;
};

}  // namespace Engine
