/*
 * Declares the section view that is filled through RenderAsync and observed through two listeners.
 * The listeners belong to the view rather than to its cells, so a subscription to them survives a
 * refresh.
 */
#pragma once

#include "commerce/shop/ShopContexts.h"
#include "engine/scene/templates/Template.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Text;
}

namespace Borea {

class ShopSectionCell;

/// The products of one tag as cells, under a title.
class ShopSectionView final : public InjectContextBehaviour, public IShopSectionView {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> Object() const override { return Ref(&Owner()); }
    // Reads TagType::Shop until the first render sets it.
    TagType Type() const override { return _type; }
    bool Empty() const override { return _empty; }
    Observable<Shared<Product>> PurchaseListener() const override { return _purchaseSubject; }
    Observable<Shared<Product>> ExpireListener() const override { return _expireSubject; }

    Task<> RenderAsync(ShopSectionContext context) override;
    void Refresh() override;
    void Viewed() override;

    // Refers to the live list, which the next render empties and fills again, so it must not be
    // iterated across a Refresh.
    const std::vector<Ref<ShopSectionCell>>& Cells() const { return _cells; }

private:
    Ref<SceneObject> _cellsContainer;
    Ref<SceneObject> _separatorLayout;
    Ref<Text> _titleText;
    Ref<Text> _noticeText;
    Ref<Text> _descriptionText;
    Template _cellTemplate;

    // Holds the subscriptions to the current cells; each render empties it first.
    SubscriptionGroup _subscriptions;
    Subject<Shared<Product>> _purchaseSubject;
    Subject<Shared<Product>> _expireSubject;
    TagType _type = TagType::Shop;
    bool _empty = true;
    ShopSectionContext _context;
    std::vector<Ref<ShopSectionCell>> _cells;
    bool _viewed = false;
};

}  // namespace Borea
