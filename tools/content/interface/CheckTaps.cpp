#include "content/check/Rule.h"
#include "content/templates/Templates.h"
#include "engine/ui/widgets/Control.h"

namespace Tools {
namespace {

using namespace Engine;

/// The nearest control above this one that a tap would reach, were it not kept by this one.
Ref<Control> AnsweringControlAbove(const Control& control) {
    for (Ref<SceneObject> object = control.Owner().Parent(); object; object = object->Parent()) {
        if (const Ref<Control> above = object->GetComponent<Control>(); above && above->Answers()) return above;
    }
    return nullptr;
}

// A control that is switched off still keeps the press from those above it, so a button drawn inside a tappable card
// must answer itself, or the card's taps on it are lost.
void CheckTaps(Check& check) {
    check.Load<Templates>().ForEach<Control>([&](const std::string& file, const Control& control) {
        if (control.Answers()) return;
        if (const Ref<Control> above = AnsweringControlAbove(control)) {
            check.Add(file, control.Owner().Path(),
                      fmt::format("is not interactable and keeps the taps from {}", above->Owner().Path()));
        }
    });
}

const Registered<Rule> taps{{.Name = "taps", .Run = CheckTaps}};

}  // namespace
}  // namespace Tools
