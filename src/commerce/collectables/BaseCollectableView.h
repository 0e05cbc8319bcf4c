#pragma once

#include <vector>

#include "model/ads/IAdPlacement.h"
#include "model/collectables/CollectableValues.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class ICollectablesService;
class ICollectablesUiService;

/// A small offer of a collectable over a building: for an advert, or for hard currency.
class BaseCollectableView : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Fills and shows the view. Without an entry it keeps what it showed.
    void Render(Shared<FreeCollectable> freeCollectable);
    /// Pops the view in, if it is hidden.
    void Show();
    /// Pops the view out, if it is shown.
    void Hide();
    void ForceHide();

    /// The advert that gives the offer: soft currency has one of its own.
    static Shared<IAdPlacement> AdPlacementOf(const FreeCollectable& freeCollectable);

protected:
    virtual bool IsAvailable() const { return true; }
    virtual bool SendRewardedOfferEvent() const { return IsAvailable(); }
    virtual Shared<Collectable> GetCollectable(const FreeCollectable& freeCollectable) const = 0;
    virtual void OnRender(const FreeCollectable& freeCollectable) = 0;

    /// Adds the advert's amount to the inventory, then flies it into the HUD.
    Task<> OnRewarded();
    /// Pays the hard price of the bought amount and adds it, or opens the shop on gems when the player is short.
    Task<> PurchaseForHard();
    int HardPrice() const;

    std::vector<Ref<Image>> _collectableImages;
    std::vector<Ref<Text>> _collectableTexts;
    Service<ICollectablesService> _collectablesService;
    Service<ICollectablesUiService> _collectablesUiService;
    Shared<FreeCollectable> freeCollectable;
};

}  // namespace Borea
