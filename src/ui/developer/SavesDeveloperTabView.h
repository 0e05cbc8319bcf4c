#pragma once

#include "ui/developer/BaseDeveloperTabView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class ISnapshotService;

/// Exports the saved game to a file, imports one, or wipes everything stored.
class SavesDeveloperTabView final : public BaseDeveloperTabView {
public:
    /// The name of an export made before the quest line has begun, or after it has ended.
    static constexpr auto FullProgress = "full-progress";

    void Describe(Fields& field) override;
    void Initialize() override;

    Task<> OnShareProgress();
    Task<> OnSetupProgress();
    void OnResetProgress();

private:
    Ref<Button> _shareButton;
    Ref<Button> _setupButton;
    Ref<Button> _resetButton;
    /// Why the last import was refused.
    Ref<Text> _noteText;
    Service<ISnapshotService> _snapshotService;
};

}  // namespace Borea
