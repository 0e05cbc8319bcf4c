/*
 * Matches the number of cells to the kinds still needed, then redraws them in order.
 */
#include "objects/sinks/SinkCells.h"

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "ui/collectables/CollectableCellView.h"

namespace Borea {

void SinkCells::Describe(Engine::Fields& field) {
    field("cell", _cellView);
    field("cellParent", _cellParent);
}

void SinkCells::Render(const Sink& sink) {
    // Surplus cells go immediately because the loop reads the child count again: with five cells
    // and three kinds, the child at index 3 is destroyed twice.
    const List<Collectable> left = sink.Left();
    while (_cellParent->ChildCount() > left.Count()) _cellParent->Child(left.Count()).DestroyImmediate();
    while (_cellParent->ChildCount() < left.Count()) _cellView.Instantiate(_cellParent);
    for (int i = 0; i < left.Count(); ++i) _cellParent->Child(i).GetComponent<CollectableCellView>()->Render(left[i]);
}

}  // namespace Borea
