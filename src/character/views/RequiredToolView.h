#pragma once

#include "character/views/ToolView.h"
#include "engine/tween/Ease.h"

namespace Borea {

/// Pops up over a building to name the tool that it needs.
class RequiredToolView final : public ToolView {
public:
    void Describe(Fields& field) override;

    void Render(ToolType type, int level) override;
    Task<> ShowAsync() override;
    Task<> HideAsync() override;
    void ForceHide() override { Owner().SetActive(false); }

private:
    /// Ends the pop that is under way, and starts another.
    Task<> PopAsync(float from, float to, float duration, Ease ease);

    Ref<Text> _headerText;
};

}  // namespace Borea
