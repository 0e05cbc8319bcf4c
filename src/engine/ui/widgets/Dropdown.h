#pragma once

#include <string>
#include <vector>

#include "engine/scene/templates/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {

class Button;
class ScrollView;

struct DropdownOption {
    std::string Text;
    Sprite Image;

    friend bool operator==(const DropdownOption&, const DropdownOption&) = default;
};

/// A choice from a list that opens below it, or above it when there is no room. It and each item of the list show an
/// option in the descendants named "Label" and, if there is one, "Icon"; an item has a button and may have a "Mark".
class Dropdown final : public Control {
public:
    void Describe(Fields& field) override;

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// Keeps the chosen index as far as the new options allow.
    void SetOptions(std::vector<DropdownOption> options);

    /// The index of the chosen option; -1 when there are none.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// Opens the list, scrolled to the chosen option.
    void Show();
    void Hide();
    bool IsOpen() const { return _popup->ActiveSelf(); }
    /// Its content holds one item for each option while the list is open.
    ScrollView& List() const { return *_list; }

    Observable<int> ChangeListener() const { return _changed; }
    /// It was clicked, and its list has opened.
    Observable<> ClickListener() const { return _clicked; }

private:
    void Awake() override;
    void OnClick(const PointerEvent&) override;

    void AddItem(int index);
    void PlaceList();

    Ref<SceneObject> _caption;
    Ref<SceneObject> _popup;
    /// Covers the screen behind the list, and closes it.
    Ref<Button> _blocker;
    Ref<ScrollView> _list;
    Template _item;
    float _maxHeight = 660;

    std::vector<DropdownOption> _options;
    int _value = -1;
    Subject<int> _changed;
    Subject<> _clicked;
};

}  // namespace Engine
