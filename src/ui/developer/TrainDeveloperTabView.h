/*
 * Declares the train tab, whose two handlers share the store handed to Render and finish by
 * refreshing the ride number.
 */
#pragma once

#include "ui/developer/BaseDeveloperTabView.h"
#include "ui/developer/DeveloperSettingsDropdownView.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// Unlocks the train's rides and sets the ride number.
class TrainDeveloperTabView final : public BaseDeveloperTabView {
public:
    void Describe(Fields& field) override;
    void Initialize() override;
    void Render(WorldStore worldStore) override;

    void OnTrainUnlock();
    // The option's text must be a range as JSON, since it is parsed rather than looked up; other
    // text is ignored.
    void OnSelectTrainRange(const DropdownOption& option);

private:
    void RenderTrainDropdowns();
    void RefreshIterationIndex();

    Ref<Button> _unlockButton;
    Ref<Text> _rideIndexText;
    Ref<DeveloperSettingsDropdownView> _rangeDropdown;
};

}  // namespace Borea
