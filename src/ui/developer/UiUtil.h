#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/widgets/Dropdown.h"

namespace Engine {
class InputField;
}  // namespace Engine

/// Helpers of the developer menu's pickers.
namespace Borea::UiUtil {

/// The options whose text contains the filter in any mix of cases; an empty filter keeps them all.
std::vector<Engine::DropdownOption> Filtered(std::string_view filter, const std::vector<Engine::DropdownOption>& all);
/// Shows the filtered options in the picker, and opens its list again when asked.
void FilterOptions(Engine::Dropdown& dropdown, std::string_view filter, const std::vector<Engine::DropdownOption>& all,
                   bool openDropdown);
/// Gives the field the keyboard again, with the caret at the end.
void ReactivateInputField(Engine::InputField& inputField);

}  // namespace Borea::UiUtil
