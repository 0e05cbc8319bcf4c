/*
 * Chooses the offers for one place of the game from the catalogue's tags, the player's state and
 * the params. RenderAsync turns the choice into widgets one at a time, while PresentAsync first
 * checks the world, the unlock, the session count and the delay, and then queues a shuffled few.
 * Both go through FetchOffersAsync, which drops unsuitable offers before FitToPlace applies the
 * place's own limits. The time of the last entry show lives in the user's offers index.
 */
#include "commerce/offers/DefaultOffersService.h"

#include "base/Sequences.h"
#include "commerce/offers/IOffersUiService.h"
#include "commerce/offers/OffersIndexUpdate.h"
#include "commerce/store/StoreExtensions.h"
#include "engine/platform/PlatformFacts.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/velora/IVeloraService.h"
#include "model/params/ParamsWrapper.h"
#include "model/store/ProductExtensions.h"
#include "model/user/Properties.h"
#include "world/IWorldService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

constexpr int OffersPerColumn = 2;

bool IsColumn(DisplayType type) {
    return type == DisplayType::Left || type == DisplayType::Right;
}

bool IsAdsOffer(const Shared<Product>& product) {
    return ProductExtensions::Has(product, {TagType::Ads});
}

// Goes by the offer type, while HasPriority looks for the Triple tag, so the two tests need not
// agree on a product.
bool IsTripleOffer(const Shared<Product>& product) {
    return ProductExtensions::OfferType(product) == OfferType::Triple1;
}

bool IsThreeDaysOffer(const Shared<Product>& product) {
    return ProductExtensions::OfferType(product) == OfferType::ThreeDays1;
}

/// Such an entry offer is never cut in favour of an ordinary one.
bool HasPriority(const Shared<Product>& product) {
    return IsAdsOffer(product) || ProductExtensions::Has(product, {TagType::Triple}) || IsThreeDaysOffer(product);
}

// Leaves at most one pickaxe offer, drawn anew at each call: from A, P1 and P2 comes A with either
// P1 or P2. When there is none to draw, the others are returned alone.
List<Product> WithOnePickaxeOffer(const List<Product>& offers) {
    const List<Product> others = offers.Without(ProductExtensions::IsPickaxeOffer);
    const Shared<Product> pickaxe = PickRandom(Filter(offers, ProductExtensions::IsPickaxeOffer));
    return pickaxe ? others.With(pickaxe) : others;
}

// The shop loses its advert offers, the entry show keeps a single pickaxe offer, a column takes
// the first two, and any other place gets the list unchanged.
List<Product> FitToPlace(const List<Product>& offers, DisplayType type) {
    if (type == DisplayType::Shop) return offers.Without(IsAdsOffer);
    if (type == DisplayType::Entry) return WithOnePickaxeOffer(offers);
    return IsColumn(type) ? List<Product>(Take(offers, OffersPerColumn)) : offers;
}

}  // namespace

DefaultOffersService::DefaultOffersService(IStoreService& store, IOffersUiService& offersUi,
                                           ILocalizationService& localization, IUserService& users,
                                           IParamsService& params, IVirtualTimeService& time, IVeloraService& velora,
                                           IWorldService& worlds)
    : _store(store),
      _offersUi(offersUi),
      _localization(localization),
      _users(users),
      _params(params),
      _time(time),
      _velora(velora),
      _worlds(worlds) {}

Task<std::vector<Ref<IOffersView>>> DefaultOffersService::RenderAsync(Ref<SceneObject> parent, DisplayType type) {
    const List<Product> offers = co_await FetchOffersAsync(type);
    std::vector<Ref<IOffersView>> views;
    for (const Shared<Product>& offer : offers) {
        // The screen may have closed while the store was starting.
        if (!parent) throw Cancelled();
        const OfferType offerType = ProductExtensions::OfferType(offer);
        const Template widget = IsColumn(type) ? _offersUi.Button(offerType) : _offersUi.Cell(offerType);
        views.push_back(widget.Instantiate<IOffersView>(parent));
        // Waiting for each render keeps the widgets in list order, and is also why the parent is
        // tested again on every pass.
        co_await views.back()->RenderAsync(offer, type);
    }
    co_return views;
}

Task<std::queue<Shared<Product>>> DefaultOffersService::PresentAsync(DisplayType type) {
    std::queue<Shared<Product>> due;
    // These checks come before the store is asked, so a closed gate costs no fetch and leaves the
    // delay as it was.
    if (type != DisplayType::Entry || !_worlds.LatestInflateUnsafe() || !AreEntryOffersOpen()) co_return due;

    const List<Product> offers = co_await FetchOffersAsync(type);
    const Shared<BaseValuesWrapper> values = _params.Current<ParamsWrapper>()->Values->Default;
    const Shared<OffersIndex> state = _users.Latest()->Properties<Properties>()->OffersIndex;
    const DateTime now = _time.Current();
    // With no record yet, the epoch serves as the last show, so decades have passed and the delay
    // is over. The comparison below is strict: with a delay of 24 hours, exactly 24 hours is still
    // too early.
    const TimeSpan elapsed = now - (state ? state->LastEntryAt : DateTime::UnixEpoch());
    if (elapsed <= TimeSpan::FromHours(values->EntryOffersDelayHours)) co_return due;

    // The cut comes after the sort and before the shuffle, so chance affects the order but not
    // which priority offers survive. With a maximum of 3, two priority and four ordinary offers
    // leave both priority ones and one ordinary.
    for (const auto& offer : Shuffle(Take(OrderByDescending(offers, HasPriority), values->EntryOffersMaxCount))) {
        due.push(offer);
    }
    // An empty queue must not start the delay, or the player would wait for offers after seeing
    // none.
    if (!due.empty()) co_await UpdateOffersIndexAsync(_users, [now](OffersIndex& index) { index.LastEntryAt = now; });
    co_return due;
}

// Needs both the unlock in the user's properties and enough sessions. The limit is inclusive: with
// a first session of 3, a count of 3 opens the offers.
bool DefaultOffersService::AreEntryOffersOpen() const {
    const Shared<ParamsIndex> unlocked = _users.Latest()->Properties<Properties>()->ParamsIndex;
    const int firstSession = _params.Current<ParamsWrapper>()->Values->Default->EntryOffersAfterSessionIndex;
    return unlocked && unlocked->EntryOffersEnabled &&
           Runtime::Current().Instance<PlatformFacts>().SessionCount >= firstSession;
}

Task<List<Product>> DefaultOffersService::FetchOffersAsync(DisplayType type) {
    const TagType tag = AsTagType(type);
    const bool tripleAvailable = co_await _offersUi.TripleOfferAvailableAsync();
    List<Product> offers = co_await StoreExtensions::ListAsync(_store, {TagType::Offer, tag});
    if (_velora.PremiumEnabled()) offers = offers.Without(IsAdsOffer);
    if (!tripleAvailable) offers = offers.Without(IsTripleOffer);
    // Added after the filters above, so they cannot remove a purchase that still has rewards to
    // pay.
    if (ThreeDaysOfferActive(type)) {
        if (const Shared<Product> bought = co_await ThreeDaysOfferAsync(type)) offers = offers.With(bought);
    }
    co_return FitToPlace(offers, type);
}

bool DefaultOffersService::ThreeDaysOfferActive(DisplayType type) const {
    const Shared<OffersIndex> state = _users.Latest()->Properties<Properties>()->OffersIndex;
    return IsColumn(type) && state && state->ThreeDaysOffer && !state->ThreeDaysOffer->Completed;
}

// Searches the list for an empty filter instead of the place's offers, and still asks for the
// place's tag, so the offer appears only in a column it is tagged for.
Task<Shared<Product>> DefaultOffersService::ThreeDaysOfferAsync(DisplayType type) {
    const List<Product> catalogue = co_await _store.ListAsync(Share(EmptyFilter{}));
    co_return FirstOrDefault(catalogue, [type](const Shared<Product>& product) {
        return IsThreeDaysOffer(product) && ProductExtensions::Has(product, {AsTagType(type)});
    });
}

std::string DefaultOffersService::TextOf(const std::string& prefix, OfferType type) const {
    return _localization.GetString(prefix + NameOf(type, Spelling::Lower));
}

}  // namespace Borea
