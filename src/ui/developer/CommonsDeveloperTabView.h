/*
 * Ties a set of switches, a speed multiplier and a list of generated sliders to the stored
 * profile. The speed handlers are public, as is read access to the sliders, so code outside the
 * class can drive them directly; the storing of switches stays private.
 */
#pragma once

#include "engine/scene/templates/Template.h"
#include "ui/developer/BaseDeveloperTabView.h"
#include "ui/developer/DevValueType.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Borea {

class DeveloperSettingsInputView;
class DeveloperSettingsSliderView;
class ToggleBehaviour;
struct CharacterWrapper;
// Declared only, which is enough to form the member pointer type `Flag`.
struct DevelopSettings;

/// The developer settings: the switches, the HUD and the speeds. Each change is stored in the profile at once.
class CommonsDeveloperTabView final : public BaseDeveloperTabView {
public:
    static constexpr auto DigitError = "Error. Enter digit!";

    void Describe(Fields& field) override;
    void Initialize() override;
    void Render(WorldStore worldStore) override;

    float GetInitialValue(DevValueType type) const;
    // Static, so it needs no view or injection; it gives 0 for a kind without a speed.
    static float InitialValueOf(const CharacterWrapper& character, DevValueType type);
    const std::vector<Ref<DeveloperSettingsSliderView>>& Sliders() const { return _sliders; }

    // Stores a single speed: the kind is in `first` and the new value in `second`.
    Task<> OnChangeSliderValue(std::pair<DevValueType, float> change);
    void SpeedInputApply(const std::string& text);
    void OnApplyInitialSpeed();

private:
    using Flag = bool DevelopSettings::*;

    Task<> StoreFlag(Flag flag, bool value);
    Task<> OnHudEnabledToggle(bool value);
    Ref<DeveloperSettingsSliderView> SliderOf(DevValueType type) const;

    Ref<ToggleBehaviour> _perfGraphToggle;
    Ref<ToggleBehaviour> _hudToggle;
    Ref<ToggleBehaviour> _questFocusToggle;
    Ref<ToggleBehaviour> _mightyToolsToggle;
    Ref<ToggleBehaviour> _cameraFollowingToggle;
    Ref<ToggleBehaviour> _skipRewardedVideosToggle;
    Ref<ToggleBehaviour> _skipInterstitialsToggle;
    Ref<ToggleBehaviour> _bannerToggle;
    Ref<ToggleBehaviour> _bannerDevSettingsToggle;
    Ref<ToggleBehaviour> _adsOfferDebugTextToggle;
    Ref<ToggleBehaviour> _saveCommonsOnBootstrapToggle;
    Ref<DeveloperSettingsInputView> _speedInput;
    Ref<Button> _applyInitialSpeedButton;
    // The kinds that the multiplier and the reset act on; other sliders are left alone.
    std::vector<DevValueType> _speedValues;
    Template _sliderTemplate;
    Ref<SceneObject> _slidersContainer;
    float _initialSpeedMultiplier = 3.5f;
    // One for each kind but `None`, refilled by each `Render`.
    std::vector<Ref<DeveloperSettingsSliderView>> _sliders;
};

}  // namespace Borea
