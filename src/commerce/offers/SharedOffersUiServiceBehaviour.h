#pragma once

#include <vector>

#include "commerce/offers/IOffersUiService.h"
#include "framework/context/IContext.h"
#include "framework/injection/SingleInstance.h"

namespace Borea {

class IBoosterService;
class IBufferedStorageService;
class IStoreApplyService;
class IVirtualTimeService;
class IWorldService;

/// Puts offers on screen for the whole run: the widgets' templates and themes, the triple offer, single offers and
/// the daily rewards of the three-days offer. It lives in the root scene, and the container hands it its services.
class SharedOffersUiServiceBehaviour final : public Component,
                                             public IOffersUiService,
                                             public SingleInstance<SharedOffersUiServiceBehaviour> {
public:
    /// The triple offer needs exactly this many products tagged `triple`.
    static constexpr int TripleOfferProducts = 4;
    /// Days 0, 1 and 2.
    static constexpr int ThreeDaysOfferRewards = 3;

    void Describe(Fields& field) override;

    void ApplyContext(IContext& context) { _context = context; }
    void ApplyWorld(IWorldService& worldService) { _worldService = worldService; }
    void ApplyApplyService(IStoreApplyService& applyService) { _applyService = applyService; }
    void ApplyTimeService(IVirtualTimeService& timeService) { _timeService = timeService; }
    void ApplyBoosterService(IBoosterService& boosterService) { _boosterService = boosterService; }
    /// The save is written as soon as daily rewards are paid.
    void ApplyStorage(IBufferedStorageService& storage) { _storage = storage; }

    Template Button(OfferType type) const override;
    Template Cell(OfferType type) const override;
    Borea::OfferTheme OfferTheme(OfferThemeType type) const override;

    Task<> ShowTripleOfferAsync(ShopSourceType source) override;
    Task<bool> TripleOfferAvailableAsync() override;
    Task<> TryGiveThreeDaysOfferRewardAsync(WorldStore worldImpl) override;
    Task<> TryShowOfferAsync(OfferType offerType, ShopSourceType source, WorldStore worldImpl) override;
    Task<> ShowOfferOverlayAsync(OfferContext offerContext,
                                 std::function<void(const Shared<Product>&)> purchaseCallback,
                                 std::function<void()> closeCallback) override;

private:
    void Awake() override;

    /// Buys an offer that this service showed, behind the wait screen.
    Task<> ApplyPurchase(Shared<Product> product, ShopSourceType source);
    /// Found also when it is no longer offered.
    Task<Shared<Product>> ThreeDaysOfferAsync();
    Task<> GiveThreeDaysOfferRewardAsync(WorldStore worldImpl);
    Task<> ShowRewardsOverlay(CompositeCollectable rewards);
    void RefreshBooster(const CompositeCollectable& rewards);

    Template _defaultButton;
    Template _tripleButton;
    Template _threeDaysButton;
    Template _defaultCell;
    std::vector<OfferThemeItem> _themes;
    Borea::OfferTheme _defaultTheme;

    Service<IContext> _context;
    Service<IWorldService> _worldService;
    Service<IStoreApplyService> _applyService;
    Service<IVirtualTimeService> _timeService;
    Service<IBoosterService> _boosterService;
    Service<IBufferedStorageService> _storage;
    /// A second hand-out while one runs would pay the same days again.
    bool _isGivingRewards = false;
};

}  // namespace Borea
