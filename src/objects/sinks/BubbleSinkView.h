#pragma once

#include "objects/sinks/BaseSinkView.h"
#include "objects/sinks/SinkCells.h"

namespace Engine {
class CanvasGroup;
}

namespace Borea {

/// A floating bubble of what is needed. It always takes goods.
class BubbleSinkView final : public BaseSinkView {
public:
    void Describe(Fields& field) override;

    void Render(const Sink& sink) override { _cells.Render(sink); }

private:
    void OnInjectComplete() override;
    void OnUserUpdated();

    Ref<CanvasGroup> _canvasGroup;
    SinkCells _cells;
};

}  // namespace Borea
