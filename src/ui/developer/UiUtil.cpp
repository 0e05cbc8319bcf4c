/*
 * Narrows a picker's options to those matching a typed filter, and can reopen the list to show the
 * result.
 */
#include "ui/developer/UiUtil.h"

#include "base/Text.h"
#include "engine/ui/widgets/InputField.h"

namespace Borea::UiUtil {

std::vector<Engine::DropdownOption> Filtered(std::string_view filter, const std::vector<Engine::DropdownOption>& all) {
    if (filter.empty()) return all;
    const std::string wanted = ToLowerAscii(filter);
    std::vector<Engine::DropdownOption> kept;
    for (const Engine::DropdownOption& option : all) {
        // Both sides are lowered, so "PICK" finds "pickaxe". Matches keep their order and their
        // duplicates.
        if (ToLowerAscii(option.Text).find(wanted) != std::string::npos) kept.push_back(option);
    }
    return kept;
}

void FilterOptions(Engine::Dropdown& dropdown, std::string_view filter, const std::vector<Engine::DropdownOption>& all,
                   bool openDropdown) {
    dropdown.SetOptions(Filtered(filter, all));
    if (!openDropdown) return;
    // Hiding first means Show starts from a closed list, after the new options are set.
    dropdown.Hide();
    dropdown.Show();
}

void ReactivateInputField(Engine::InputField& inputField) {
    // Activating puts the caret after the last character.
    inputField.Activate();
}

}  // namespace Borea::UiUtil
