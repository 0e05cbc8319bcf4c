/*
 * Shows one developer speed as a slider with a title and a number on the handle, and reports each
 * change as a pair of type and value. Render reads the current setting, gives the slider the range
 * of that type and then listens to it. The view does not write the setting itself; that is left to
 * the subscribers of ChangeListener.
 */
#include "ui/developer/DeveloperSettingsSliderView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "model/user/DevelopSettings.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

void DeveloperSettingsSliderView::Describe(Fields& field) {
    field("titleText", _titleText);
    field("handleText", _handleText);
    field("slider", _slider);
}

float DeveloperSettingsSliderView::GetMinValue(DevValueType type) {
    switch (type) {
        case DevValueType::WalkSpeed:
        case DevValueType::RunSpeed:
        case DevValueType::FreezingSpeed:
        case DevValueType::ShootingSpeed:
        case DevValueType::VaradaSpeed:
        case DevValueType::BoatSpeed:
        case DevValueType::BoosterSpeedFactor: return 1;
        // A type without a case gets 0 as minimum, maximum and value alike, which leaves the
        // slider an empty range.
        default: return 0;
    }
}

float DeveloperSettingsSliderView::GetMaxValue(DevValueType type) {
    switch (type) {
        case DevValueType::WalkSpeed:
        case DevValueType::RunSpeed:
        case DevValueType::FreezingSpeed:
        case DevValueType::ShootingSpeed:
        case DevValueType::VaradaSpeed: return 10;
        case DevValueType::BoatSpeed: return 20;
        case DevValueType::BoosterSpeedFactor: return 3;
        default: return 0;
    }
}

float DeveloperSettingsSliderView::ValueOf(const DevelopSettings& settings, DevValueType type) {
    switch (type) {
        case DevValueType::WalkSpeed: return settings.WalkSpeed;
        case DevValueType::RunSpeed: return settings.RunSpeed;
        case DevValueType::FreezingSpeed: return settings.FreezingSpeed;
        case DevValueType::ShootingSpeed: return settings.ShootingSpeed;
        case DevValueType::VaradaSpeed: return settings.VaradaSpeed;
        case DevValueType::BoatSpeed: return settings.BoatSpeed;
        case DevValueType::BoosterSpeedFactor: return settings.BoosterSpeedFactor;
        default: return 0;
    }
}

float DeveloperSettingsSliderView::GetValue(DevValueType type) {
    // The settings are reached through User(), so injection has to be complete before the read.
    EnsureInjected();
    const Shared<DevelopSettings> settings = User().Latest()->Properties<Properties>()->DevelopSettings;
    return settings ? ValueOf(*settings, type) : 0;
}

std::string DeveloperSettingsSliderView::TitleOf(DevValueType type) {
    std::string title;
    for (const char c : std::string{NameOf(type)}) {
        // A space goes before each capital, so RunSpeed becomes " Run Speed"; Trim then drops the
        // leading space before the colon is added.
        if (IsAsciiUpper(c)) title += ' ';
        title += c;
    }
    return std::string{Trim(title)} + ":";
}

void DeveloperSettingsSliderView::Render(DevValueType type) {
    _type = type;
    const float current = GetValue(type);
    _titleText->SetText(TitleOf(type));
    _handleText->SetText(ToText(current, "F2"));
    // The range is set before the value, so that a BoatSpeed of 15 meets its own limits of 1 to 20
    // and not those the slider had before.
    _slider->SetRange(GetMinValue(type), GetMaxValue(type));
    _slider->SetValueWithoutNotify(current);
    _slider->ChangeListener().Subscribe(this, [this, type](float value) {
        _handleText->SetText(ToText(value, "F2"));
        _changeSubject.OnNext({type, value});
    });
}

float DeveloperSettingsSliderView::Value() const {
    return _slider->Value();
}

void DeveloperSettingsSliderView::SetValue(float value) {
    // This is the notifying setter, unlike the one in Render, so the handle text and the
    // subscribers follow as they do when the slider is moved.
    _slider->SetValue(value);
}

}  // namespace Borea
