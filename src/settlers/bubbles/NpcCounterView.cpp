/*
 * Writes the settler count as text, with only the current number coloured.
 */
#include "settlers/bubbles/NpcCounterView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Borea {

void NpcCounterView::Describe(Fields& field) {
    field("counterText", _counterText);
}

void NpcCounterView::Render(int currentCount, int maxCount) {
    // A count of 3 out of 10 reads 3/10, the 3 in red.
    _counterText->SetText(Format("<color=#FF4E4E>{0}</color>/{1}", currentCount, maxCount));
}

}  // namespace Borea
