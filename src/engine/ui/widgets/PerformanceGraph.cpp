/*
 * Keeps the graph's object active exactly as long as this component is enabled, with no state
 * besides.
 */
#include "engine/ui/widgets/PerformanceGraph.h"

#include "engine/scene/Fields.h"

namespace Engine {

void PerformanceGraph::Describe(Fields& field) {
    field.Required("graph", _graph);
}

void PerformanceGraph::OnEnable() {
    _graph->SetActive(true);
}

void PerformanceGraph::OnDisable() {
    if (_graph) _graph->SetActive(false);
}

}  // namespace Engine
