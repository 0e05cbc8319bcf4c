#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "ui/developer/DevValueType.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Borea {

struct DevelopSettings;

/// A row with a slider for one of the developer speeds.
class DeveloperSettingsSliderView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(DevValueType type);
    DevValueType Type() const { return _type; }
    float Value() const;
    /// Clamped to the range; a change is reported.
    void SetValue(float value);
    Observable<std::pair<DevValueType, float>> ChangeListener() const { return _changeSubject; }

    static float GetMinValue(DevValueType type);
    static float GetMaxValue(DevValueType type);
    /// The current developer setting of that name; 0 for none.
    float GetValue(DevValueType type);
    static float ValueOf(const DevelopSettings& settings, DevValueType type);
    /// "Walk Speed:" for WalkSpeed.
    static std::string TitleOf(DevValueType type);

private:
    Ref<Text> _titleText;
    Ref<Text> _handleText;
    Ref<Slider> _slider;
    DevValueType _type = DevValueType::None;
    Subject<std::pair<DevValueType, float>> _changeSubject;
};

}  // namespace Borea
