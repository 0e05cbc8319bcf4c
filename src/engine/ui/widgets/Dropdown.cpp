/*
 * Keeps a chosen index into a list of options and shows them as a popup of buttons. `Show`
 * rebuilds the items from a template, activates the popup, sizes and places the list, then scrolls
 * to the choice. Clicking an item closes the list before setting the value, so change listeners
 * find it closed.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Engine {
namespace {

void Present(const DropdownOption& option, bool chosen, SceneObject& view) {
    view.Search(Inactive::Include, [&](SceneObject& part) {
        if (part.Name() == "Label") part.GetComponent<Text>()->SetText(option.Text);
        if (part.Name() == "Icon") part.GetComponent<Image>()->SetSprite(option.Image);
        if (part.Name() == "Icon") part.SetActive(static_cast<bool>(option.Image));
        if (part.Name() == "Mark") part.SetActive(chosen);
        return false;
    });
}

}  // namespace

void Dropdown::Describe(Fields& field) {
    Control::Describe(field);
    std::vector<std::string> texts;
    field("options", texts);
    field("caption", _caption);
    field("popup", _popup);
    field("blocker", _blocker);
    field("list", _list);
    field("item", _item);
    field("maxHeight", _maxHeight);
    for (std::string& text : texts) _options.push_back({std::move(text)});
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    // Clamps the old index to the new options and refreshes the caption, even if the index stays
    // the same. No change is announced.
    SetValueWithoutNotify(_value);
    if (IsOpen()) Show();
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    if (_value != before) _changed.OnNext(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The upper bound is applied last so that an empty list gives -1: index 3 becomes min(3, -1).
    // With three options, index 5 becomes 2.
    _value = std::min(std::max(index, 0), static_cast<int>(_options.size()) - 1);
    Present(_value < 0 ? DropdownOption{} : _options[_value], false, *_caption);
}

void Dropdown::Show() {
    // Clears the items of an earlier opening, since `Child(_value)` below relies on the children
    // matching the options one to one.
    Hide();
    for (int i = 0; i < std::ssize(_options); ++i) AddItem(i);
    _popup->SetActive(true);
    PlaceList();
    _list->SetNormalizedPosition({0, 1});
    if (_value >= 0) _list->Reveal(RectTransform::Of(_list->Content().Owner().Child(_value)));
}

void Dropdown::Hide() {
    _popup->SetActive(false);
    for (const Ref<SceneObject>& item : _list->Content().Owner().Children()) item->DestroyImmediate();
}

void Dropdown::Awake() {
    _blocker->ClickListener().Subscribe(this, &Dropdown::Hide);
    SetValueWithoutNotify(_value);
}

void Dropdown::OnClick(const PointerEvent&) {
    Show();
    _clicked.OnNext();
}

void Dropdown::AddItem(int index) {
    const Ref<Button> item = _item.Instantiate<Button>(_list->Content().Owner());
    item->Owner().SetName(_options[index].Text);
    Present(_options[index], index == _value, item->Owner());
    item->ClickListener().Subscribe(this, [this, index] {
        Hide();
        SetValue(index);
    });
}

void Dropdown::PlaceList() {
    RectTransform& frame = _list->Rectangle();
    frame.RebuildLayout();
    // The height the frame needs beyond its viewport. Content of 900 with a rim of 20 asks for 920
    // and is cut to the default maximum of 660, leaving the rest to scrolling.
    const float rim = frame.Height() - _list->Viewport().Height();
    frame.SetSize(LayoutAxis::Vertical, std::min(_list->Content().Height() + rim, _maxHeight));

    // The bottom edge's world height serves as the room below. With 300 there and a list 400 high,
    // `edge` is 1: the list is anchored to the top edge with its pivot at its own foot, so it
    // extends upwards.
    const float roomBelow = Rectangle().WorldRect().Y;
    const float edge = roomBelow < frame.WorldRect().Height ? 1 : 0;
    frame.SetAnchors({0, edge}, {1, edge});
    frame.SetPivot({0.5f, 1 - edge});
}

}  // namespace Engine
