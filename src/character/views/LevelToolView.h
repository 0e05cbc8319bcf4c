#pragma once

#include "character/views/ToolView.h"

namespace Engine {
class CanvasGroup;
}

namespace Borea {

/// Tells which level of a tool a hurdle needs.
class LevelToolView final : public ToolView {
public:
    void Describe(Fields& field) override;

    /// Also shows it.
    void Render(ToolType type, int level) override;
    Task<> ShowAsync() override { return {}; }
    /// Stays long enough to be read, then fades.
    Task<> HideAsync() override;
    void ForceHide() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _levelText;
};

}  // namespace Borea
