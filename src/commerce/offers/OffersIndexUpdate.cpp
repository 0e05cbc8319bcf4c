/*
 * Builds new user properties from the latest ones, lets the caller edit a copy of the offers'
 * state, and hands the result on for storing.
 */
#include "commerce/offers/OffersIndexUpdate.h"

#include "model/user/Properties.h"

namespace Borea {

Task<> UpdateOffersIndexAsync(IUserService& users, const std::function<void(OffersIndex&)>& change) {
    Properties::Builder next{*users.Latest()->Properties<Properties>()};
    OffersIndex offers = next.OffersIndex ? *next.OffersIndex : OffersIndex{};
    change(offers);
    next.OffersIndex = Share(std::move(offers));
    return users.UpdateAsync(next.Build());
}

}  // namespace Borea
