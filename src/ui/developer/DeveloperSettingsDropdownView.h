#pragma once

#include <functional>

#include "engine/ui/widgets/Dropdown.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Borea {

/// A picker with an apply button and, when asked for, a filter field above its list.
class DeveloperSettingsDropdownView final : public InjectContextBehaviour {
public:
    using Options = std::vector<DropdownOption>;
    using ValueFunc = std::function<int(const Options&)>;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// `getValueFunc` picks the option to show, now and whenever the list opens.
    void Render(Options options, ValueFunc getValueFunc);
    /// The chosen option of the shown, possibly filtered, ones.
    Observable<DropdownOption> ApplyListener() const { return _applySubject; }

private:
    void OnOpen();
    void OnFilter(const std::string& text);
    void OnApply();

    Ref<Dropdown> _dropdown;
    Ref<Button> _applyButton;
    bool _needsFilter = false;
    Ref<InputField> _filterInputField;
    Options _options;
    ValueFunc _getValueFunc;
    Subject<DropdownOption> _applySubject;
};

}  // namespace Borea
