/*
 * Filters the store's catalogue for one place, then either builds widgets for the result or queues
 * the products for the entry show. Both public tasks share FetchOffersAsync, and so the same
 * filters and limits. The class keeps no offer state of its own: what was bought, and when entry
 * offers were last handed out, is read from the user's properties each time.
 */
#pragma once

#include "commerce/offers/IOffersService.h"

namespace Tarnis {
class ILocalizationService;
class IParamsService;
class IStoreService;
class IUserService;
class IVeloraService;
}  // namespace Tarnis

namespace Borea {

class IOffersUiService;
class IVirtualTimeService;
class IWorldService;

/// Picks the offers from the store's catalogue by their tags.
class DefaultOffersService final : public IOffersService {
public:
    DefaultOffersService(IStoreService& store, IOffersUiService& offersUi, ILocalizationService& localization,
                         IUserService& users, IParamsService& params, IVirtualTimeService& time, IVeloraService& velora,
                         IWorldService& worlds);

    Task<std::vector<Ref<IOffersView>>> RenderAsync(Ref<SceneObject> parent, DisplayType type) override;
    Task<std::queue<Shared<Product>>> PresentAsync(DisplayType type) override;

    // The four texts differ only in their key prefix, to which TextOf adds the type's name.
    std::string Title(OfferType type) const override { return TextOf("offer.title.", type); }
    std::string TitleShort(OfferType type) const override { return TextOf("offer.title.short.", type); }
    std::string Notes(OfferType type) const override { return TextOf("offer.notes.", type); }
    std::string Description(OfferType type) const override { return TextOf("offer.desc.", type); }

private:
    Task<List<Product>> FetchOffersAsync(DisplayType type);
    /// A bought three-days offer stays in the HUD's columns until it has paid out.
    bool ThreeDaysOfferActive(DisplayType type) const;
    // Gives null when no such product is tagged for the place.
    Task<Shared<Product>> ThreeDaysOfferAsync(DisplayType type);
    bool AreEntryOffersOpen() const;
    std::string TextOf(const std::string& prefix, OfferType type) const;

    // Held by reference, so each service must outlive this object.
    IStoreService& _store;
    IOffersUiService& _offersUi;
    ILocalizationService& _localization;
    IUserService& _users;
    IParamsService& _params;
    IVirtualTimeService& _time;
    IVeloraService& _velora;
    IWorldService& _worlds;
};

}  // namespace Borea
