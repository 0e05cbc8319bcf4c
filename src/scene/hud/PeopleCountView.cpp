/*
 * Writes a count into a text, then switches the owner object: 0 hides it, 1 shows it.
 */
#include "scene/hud/PeopleCountView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Borea {

void PeopleCountView::Describe(Fields& field) {
    field("countText", _countText);
}

void PeopleCountView::Render(int count) {
    _countText->SetText(ToText(count));
    Owner().SetActive(count > 0);
}

}  // namespace Borea
