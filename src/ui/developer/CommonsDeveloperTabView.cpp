/*
 * Edits the developer settings held in the user's properties. Toggles and sliders report to
 * handlers that copy the latest properties into a builder, change one field and await the update;
 * the two speed actions merely set sliders and leave the storing to the sliders' change listener.
 * `Initialize` wires the toggles and then sets them from the profile, while `Render` rebuilds the
 * sliders, so the speed actions find nothing to move until it has run.
 */
#include "ui/developer/CommonsDeveloperTabView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/widgets/Button.h"
#include "framework/params/IParamsService.h"
#include "model/character/CharacterValues.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsSections.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "ui/developer/DeveloperSettingsInputView.h"
#include "ui/developer/DeveloperSettingsSliderView.h"
#include "ui/widgets/ToggleBehaviour.h"

namespace Borea {
namespace {

// `InitialValueOf` is the counterpart, and a new speed needs a case in both. `Render` would
// already give it a slider, but without a case here its changes would be stored as unchanged
// settings, and its reset value would be 0.
void SetSpeed(DevelopSettings::Builder& settings, DevValueType type, float value) {
    switch (type) {
        case DevValueType::WalkSpeed: settings.WalkSpeed = value; break;
        case DevValueType::RunSpeed: settings.RunSpeed = value; break;
        case DevValueType::FreezingSpeed: settings.FreezingSpeed = value; break;
        case DevValueType::ShootingSpeed: settings.ShootingSpeed = value; break;
        case DevValueType::VaradaSpeed: settings.VaradaSpeed = value; break;
        case DevValueType::BoatSpeed: settings.BoatSpeed = value; break;
        case DevValueType::BoosterSpeedFactor: settings.BoosterSpeedFactor = value; break;
        default: break;
    }
}

}  // namespace

void CommonsDeveloperTabView::Describe(Fields& field) {
    field("perfGraphToggle", _perfGraphToggle);
    field("hudToggle", _hudToggle);
    field("questFocusToggle", _questFocusToggle);
    field("mightyToolsToggle", _mightyToolsToggle);
    field("cameraFollowingToggle", _cameraFollowingToggle);
    field("skipRewardedVideosToggle", _skipRewardedVideosToggle);
    field("skipInterstitialsToggle", _skipInterstitialsToggle);
    field("bannerToggle", _bannerToggle);
    field("bannerDevSettingsToggle", _bannerDevSettingsToggle);
    field("adsOfferDebugTextToggle", _adsOfferDebugTextToggle);
    field("saveCommonsOnBootstrapToggle", _saveCommonsOnBootstrapToggle);
    field("speedInput", _speedInput);
    field("applyInitialSpeedButton", _applyInitialSpeedButton);
    field("speedValues", _speedValues);
    field("sliderTemplate", _sliderTemplate);
    field("slidersContainer", _slidersContainer);
    field("initialSpeedMultiplier", _initialSpeedMultiplier);
}

void CommonsDeveloperTabView::Initialize() {
    // The multiplier is only offered as text here; no slider moves until the input is applied.
    _speedInput->Render(ToText(_initialSpeedMultiplier));
    _speedInput->ApplyListener().Subscribe(this, &CommonsDeveloperTabView::SpeedInputApply);
    _applyInitialSpeedButton->ClickListener().Subscribe(this, &CommonsDeveloperTabView::OnApplyInitialSpeed);

    // `_hudToggle` is not in the table because its flag lies in `Properties`, not in
    // `DevelopSettings`.
    const std::pair<Ref<ToggleBehaviour>, Flag> flags[] = {
        {_saveCommonsOnBootstrapToggle, &DevelopSettings::SaveCommonsOnBootstrap},
        {_perfGraphToggle, &DevelopSettings::PerfGraphEnabled},
        {_questFocusToggle, &DevelopSettings::AutoFocusOnQuests},
        {_mightyToolsToggle, &DevelopSettings::MightyTools},
        {_cameraFollowingToggle, &DevelopSettings::CameraFollowing},
        {_skipRewardedVideosToggle, &DevelopSettings::SkipRewardedVideos},
        {_skipInterstitialsToggle, &DevelopSettings::SkipInterstitials},
        {_bannerToggle, &DevelopSettings::BannerEnabled},
        {_bannerDevSettingsToggle, &DevelopSettings::UseBannerCheatSettings},
        {_adsOfferDebugTextToggle, &DevelopSettings::ShowAdsOfferDebugText}};
    for (const auto& [toggle, flag] : flags) {
        // `flag` is captured by value, as the table ends with this method and the handler lives
        // on.
        toggle->ToggleListener().Subscribe(this, [this, flag](bool value) { return StoreFlag(flag, value); });
    }
    _hudToggle->ToggleListener().Subscribe(this, &CommonsDeveloperTabView::OnHudEnabledToggle);

    // Setting a toggle is heard, so each stores the value that it already had.
    const Shared<Properties> properties = User().Latest()->Properties<Properties>();
    // All toggles are set from this one snapshot, whatever the handlers store in the meantime.
    const DevelopSettings& settings = OrBlank(properties->DevelopSettings);
    _saveCommonsOnBootstrapToggle->Initialize(settings.SaveCommonsOnBootstrap);
    _hudToggle->Initialize(properties->HudEnabled);
    // Starts at 1 because entry 0 was set above. That entry has to stay
    // `_saveCommonsOnBootstrapToggle`: another toggle in its place would not be set at all.
    for (std::size_t index = 1; index < std::size(flags); ++index) {
        flags[index].first->Initialize(settings.*flags[index].second);
    }
}

void CommonsDeveloperTabView::Render(WorldStore worldStore) {
    BaseDeveloperTabView::Render(std::move(worldStore));
    for (const Ref<SceneObject>& child : _slidersContainer->Children()) child->Destroy();
    // Dropped together with their objects, so that `SliderOf` cannot return a slider of an earlier
    // `Render`.
    _sliders.clear();
    for (const DevValueType type : EnumValues<DevValueType>()) {
        if (type == DevValueType::None) continue;
        const auto slider = _sliderTemplate.Instantiate<DeveloperSettingsSliderView>(_slidersContainer);
        slider->Render(type);
        slider->ChangeListener().Subscribe(
            slider.Get(), [this](std::pair<DevValueType, float> change) { return OnChangeSliderValue(change); });
        _sliders.push_back(slider);
    }
}

// Reading the latest profile at each call keeps the other fields as they now are; a copy kept
// since `Initialize` would undo later changes.
Task<> CommonsDeveloperTabView::StoreFlag(Flag flag, bool value) {
    const Shared<Properties> latest = User().Latest()->Properties<Properties>();
    DevelopSettings::Builder settings{OrBlank(latest->DevelopSettings)};
    // `Flag` points into `DevelopSettings`, so this works only because the builder derives from
    // it.
    settings.*flag = value;
    Properties::Builder properties{*latest};
    properties.DevelopSettings = settings.Build();
    co_await User().UpdateAsync(properties.Build());
}

Task<> CommonsDeveloperTabView::OnHudEnabledToggle(bool value) {
    Properties::Builder properties{*User().Latest()->Properties<Properties>()};
    properties.HudEnabled = value;
    co_await User().UpdateAsync(properties.Build());
}

Task<> CommonsDeveloperTabView::OnChangeSliderValue(std::pair<DevValueType, float> change) {
    const Shared<Properties> latest = User().Latest()->Properties<Properties>();
    DevelopSettings::Builder settings{OrBlank(latest->DevelopSettings)};
    SetSpeed(settings, change.first, change.second);
    Properties::Builder properties{*latest};
    properties.DevelopSettings = settings.Build();
    co_await User().UpdateAsync(properties.Build());
}

// Multiplies what the sliders hold now, not the initial speeds: with 2 typed, a slider at 4 is set
// to 8, and applying again asks for 16. Text that is not a number shows the error in the input and
// moves nothing.
void CommonsDeveloperTabView::SpeedInputApply(const std::string& text) {
    const std::optional<float> factor = TryParseFloat(Trim(text));
    if (!factor) return _speedInput->Render(DigitError);
    for (const DevValueType type : _speedValues) {
        if (const auto slider = SliderOf(type)) slider->SetValue(slider->Value() * *factor);
    }
}

// Returns the sliders to the values in the parameters; listed kinds without a slider are passed
// over.
void CommonsDeveloperTabView::OnApplyInitialSpeed() {
    for (const DevValueType type : _speedValues) {
        if (const auto slider = SliderOf(type)) slider->SetValue(GetInitialValue(type));
    }
}

// Empty when no slider has this kind, as before the first `Render`, so callers test the result.
Ref<DeveloperSettingsSliderView> CommonsDeveloperTabView::SliderOf(DevValueType type) const {
    for (const auto& slider : _sliders) {
        if (slider && slider->Type() == type) return slider;
    }
    return {};
}

float CommonsDeveloperTabView::GetInitialValue(DevValueType type) const {
    return InitialValueOf(OrBlank(Params().Current<ParamsWrapper>()->Character), type);
}

float CommonsDeveloperTabView::InitialValueOf(const CharacterWrapper& character, DevValueType type) {
    const auto speed = [&](MovementType movement) { return PlayerExtensions::Value(character.Speeds, movement); };
    switch (type) {
        case DevValueType::WalkSpeed: return speed(MovementType::Walk);
        case DevValueType::RunSpeed: return speed(MovementType::Run);
        case DevValueType::FreezingSpeed: return speed(MovementType::Freezing);
        case DevValueType::ShootingSpeed: return speed(MovementType::Shooting);
        case DevValueType::VaradaSpeed: return speed(MovementType::Varada);
        case DevValueType::BoatSpeed: return speed(MovementType::Boat);
        // The one value taken from the boosters, since it is a factor and not a movement speed.
        case DevValueType::BoosterSpeedFactor: return PlayerExtensions::Factor(character.Boosters, BoosterType::Speed);
        default: return 0;
    }
}

}  // namespace Borea
