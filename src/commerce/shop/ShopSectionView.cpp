/*
 * Fills one shop section with a cell per product, a title, a notice and a description, and passes
 * what the cells report on to the section's own listeners. A render tears down the previous cells
 * and their subscriptions before it builds new ones. The context of the last render is kept, so
 * Refresh can repeat it against the user's purchases as they stand by then.
 */
#include "commerce/shop/ShopSectionView.h"

#include "base/Sequences.h"
#include "commerce/shop/ShopSectionCell.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

void ShopSectionView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("cellsContainer", _cellsContainer);
    field("separatorLayout", _separatorLayout);
    field("titleText", _titleText);
    field("noticeText", _noticeText);
    field("descriptionText", _descriptionText);
    field("cellTemplate", _cellTemplate);
}

Task<> ShopSectionView::RenderAsync(ShopSectionContext context) {
    EnsureInjected();
    _context = std::move(context);
    // A missing product list is treated as an empty one, so the section renders without cells and
    // Empty() reports true.
    const List<Product> products = _context.Products.IsPresent() ? _context.Products : List<Product>::Empty();
    _type = _context.TagType;
    _empty = products.empty();

    const bool titled = !_context.Title.empty();
    if (_separatorLayout) _separatorLayout->SetActive(titled);
    _titleText->SetText(titled ? _context.Title : "");

    // The old subscriptions go together with the old cells, or a cell from an earlier render could
    // still reach the listeners.
    Clear(_cellsContainer);
    _subscriptions.Clear();
    _cells.clear();

    const Shared<IReadOnlyUser> user = User().Latest();
    const List<Purchase> purchases = user ? user->Properties<Properties>()->Purchases : List<Purchase>{};
    bool anyBonus = false;
    for (const Shared<Product>& product : products) {
        // The bonus is judged per product, and a missing user or purchase list counts as nothing
        // bought. In a Hard section with products a and b and a purchase of a, only b gets the
        // bonus, and that one is enough to show the notice.
        const bool bonus = _type == TagType::Hard &&
                           (!purchases.IsPresent() || !Any(purchases, Where(&Purchase::ProductId, product->ProductId)));
        anyBonus = anyBonus || bonus;
        const Ref<ShopSectionCell> cell = _cellTemplate.Instantiate<ShopSectionCell>(_cellsContainer);
        cell->Owner().SetName(product->ProductId);
        cell->RenderAsync(ShopSectionCellContext::Builder{}
                              .Product(product)
                              .StoreSourceType(_context.ShopSourceType)
                              .StoreOpenType(_context.ShopOpenType)
                              .TagType(_type)
                              .FirstPurchaseBonus(bonus)
                              .Build());
        _subscriptions.Add(
            cell->PurchaseListener().Subscribe([this](const Shared<Product>& p) { _purchaseSubject.OnNext(p); }));
        _subscriptions.Add(
            cell->ExpireListener().Subscribe([this](const Shared<Product>& p) { _expireSubject.OnNext(p); }));
        _cells.push_back(cell);
    }

    _noticeText->Owner().SetActive(anyBonus);
    if (anyBonus) _noticeText->SetText(Localization().GetString("shop.first-purchase"));
    const bool described = _context.Description && !_context.Description->empty();
    _descriptionText->Owner().SetActive(described);
    if (described) _descriptionText->SetText(*_context.Description);
    co_return;
}

void ShopSectionView::Refresh() {
    RenderAsync(_context).Forget();
}

void ShopSectionView::Viewed() {
    // Only the first call gets through, and rendering does not reset the flag, so a refreshed
    // section is not reported again.
    if (std::exchange(_viewed, true)) return;
    for (const Ref<ShopSectionCell>& cell : _cells) {
        if (cell) cell->Viewed();
    }
}

}  // namespace Borea
