/*
 * Shows the amount of a pile, alone or against a maximum, and hides itself when there is nothing
 * to tell.
 */
#include "buildings/views/SourceView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WorldViews.h"

namespace Borea {

void SourceView::Describe(Fields& field) {
    field("amountText", _amountText);
}

void SourceView::Render(const Shared<Collectable>& collectable, int maxAmount) {
    // With a maximum of 10 an empty pile stays visible as "0 / 10".
    if (!collectable || (maxAmount <= 0 && collectable->Amount <= 0)) return HideAtOnce(Owner());
    _amountText->SetText(maxAmount > 0 ? Format("{0} / {1}", collectable->Amount, maxAmount)
                                       : std::to_string(collectable->Amount));
    // A visible label only changes its text.
    if (!Owner().ActiveSelf()) SetShown(Owner(), true);
}

}  // namespace Borea
